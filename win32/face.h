#pragma once
// The Win32 face of the window's behaviour: forwards the controls' events to
// WindowBehaviour, shows its state on the controls, and is its platform (the
// system's file dialogs, message boxes, the browser for the help page, the
// end of the program). Tests derive from it to answer the dialogs from a script.
#include <windows.h>

#include <commctrl.h>
#include <shellapi.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "behaviour/window_behaviour.h"
#include "behaviour/window_platform.h"
#include "win32/widgets.h"

namespace vorlant::win32 {

class Face : public WindowPlatform {
  public:
    Face(HWND window, Widgets& widgets);

    // Runs the creation step and shows the window's first state.
    void start();
    WindowBehaviour& behaviour() { return *behaviour_; }

    // What the controls report to the window.
    void command(HWND control, UINT code);
    void notify(NMHDR& header);
    void drop(HDROP files);
    // Lays the controls out for `dpi` and shows the state on them again.
    void layout(UINT dpi);

    std::string openFileName(std::span<const FileFilter> filters) override;
    std::string saveFileName(std::span<const FileFilter> filters,
                             std::string_view defaultSuffix) override;
    void showMessage(std::string_view text) override;
    ErrorChoice reportError(std::string_view message) override;
    bool openHelpPage(const std::string& path) override;
    std::string installedHelpPage() override;
    void endProgram(int exitCode) override;
    void stateChanged() override;

  protected:
    HWND window() const { return window_; }

  private:
    void show(std::size_t index);
    void placePlot();

    HWND window_;
    Widgets& widgets_;
    UINT dpi_ = USER_DEFAULT_SCREEN_DPI;
    std::unique_ptr<WindowBehaviour> behaviour_;
    std::vector<std::uint64_t> shown_; // the revision each control shows; kNever before the first
    std::uint64_t plotShown_ = 0;
    bool showing_ = false; // the controls' own events while the state is shown are not forwarded
    std::wstring tipText_; // the text a tooltip shows, kept until the next one
};

} // namespace vorlant::win32
