#pragma once
// The program's one window on Windows: a fixed client area of the designed
// size at the monitor's dpi, the caption, the icon. create() makes it, shown;
// run() is the message loop until the window is closed.
#include <windows.h>

namespace vorlant::win32 {

inline constexpr wchar_t kWindowClass[] = L"VorlantXCF.OutputFileFormat";

class MainWindow {
  public:
    explicit MainWindow(HINSTANCE instance);
    MainWindow(const MainWindow&) = delete;
    MainWindow& operator=(const MainWindow&) = delete;

    // Registers the window class and creates the window; false when the system refused.
    bool create(int showCommand);
    HWND handle() const { return hwnd_; }

    // The message loop: Tab, the arrow keys and the access keys (Alt+letter)
    // move between the controls as in a dialog. Returns the exit code.
    int run();

  private:
    static LRESULT CALLBACK windowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);

    HINSTANCE instance_;
    HWND hwnd_ = nullptr;
};

} // namespace vorlant::win32
