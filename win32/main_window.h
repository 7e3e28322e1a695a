#pragma once
// The program's one window on Windows: a fixed client area of the designed
// size at the monitor's dpi, the controls of the design, and its face
// (win32/face.h) running the behaviour. create() makes it, shown; run() is
// the message loop until the program is told to end or the window is closed.
#include <windows.h>

#include <functional>
#include <memory>
#include <string>

#include "win32/face.h"
#include "win32/widgets.h"

namespace vorlant::win32 {

inline constexpr wchar_t kWindowClass[] = L"VorlantXCF.OutputFileFormat";

class MainWindow {
  public:
    // Makes the face once the controls exist; tests make one that answers the dialogs.
    using FaceMaker = std::function<std::unique_ptr<Face>(HWND window, Widgets& widgets)>;

    explicit MainWindow(HINSTANCE instance, FaceMaker makeFace = {});
    MainWindow(const MainWindow&) = delete;
    MainWindow& operator=(const MainWindow&) = delete;
    ~MainWindow();

    // Registers the window class and creates the window; false when the system refused.
    bool create(int showCommand);
    HWND handle() const { return hwnd_; }
    Face& face() { return *face_; }
    Widgets& widgets() { return widgets_; }

    // The files named on `commandLine` after the program's own name, as
    // "Open with" passes them: WindowBehaviour::openGivenFiles.
    void openCommandLine(const wchar_t* commandLine);

    // The message loop: Tab, the arrow keys and the access keys (Alt+letter)
    // move between the controls as in a dialog. Returns the exit code.
    int run();

  private:
    static LRESULT CALLBACK windowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);

    HINSTANCE instance_;
    FaceMaker makeFace_;
    HWND hwnd_ = nullptr;
    Widgets widgets_;
    std::unique_ptr<Face> face_;
};

} // namespace vorlant::win32
