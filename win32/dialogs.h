#pragma once
// The Win32 window's platform: the system's open and save dialogs, message
// and task dialogs over the window, ShellExecuteW for the help page, and
// PostQuitMessage for the end of the program. Tests answer the same calls
// from a script instead (tests/behaviour/scripted_port.h).
#include <windows.h>

#include <string>

#include "behaviour/window_platform.h"

namespace vorlant::win32 {

class Dialogs final : public WindowPlatform {
  public:
    explicit Dialogs(HWND owner) : owner_(owner) {}

    std::string openFileName(std::span<const FileFilter> filters) override;
    std::string saveFileName(std::span<const FileFilter> filters,
                             std::string_view defaultSuffix) override;
    void showMessage(std::string_view text) override;
    ErrorChoice reportError(std::string_view message) override;
    bool openHelpPage(const std::string& path) override;
    std::string installedHelpPage() override;
    void endProgram(int exitCode) override;

  private:
    HWND owner_;
};

} // namespace vorlant::win32
