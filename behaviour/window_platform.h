#pragma once
// What the window's behaviour asks of the toolkit and the system it runs
// on, outside the window: the file dialogs, a modal message, the error
// report, the help page in the browser (and where the installed copy is),
// and the end of the program. Each face implements it once (app/qt_platform.h,
// win32/dialogs.h); every face's tests answer it from one script
// (tests/behaviour/scripted_port.h). Texts and paths are UTF-8. What the
// window shows is not asked through it: the behaviour tells the face that
// its state changed through the callback it is constructed with.
#include <array>
#include <span>
#include <string>
#include <string_view>

namespace vorlant {

// One choice of a file dialog's filter list: "TXT" for "*.txt".
struct FileFilter {
    std::string_view name;
    std::string_view pattern;

    // As a line of a filter list reads: "TXT (*.txt)".
    std::string text() const;
};

enum class ErrorChoice { Continue, EndProgram };

// The error report's buttons, in this order; the first is the default and
// what Escape or closing the report answers.
struct ErrorReportButton {
    ErrorChoice choice;
    std::string_view caption; // "&" before the access key
};
inline constexpr std::array<ErrorReportButton, 2> kErrorReportButtons = {{
    {ErrorChoice::Continue, "&Continue"},
    {ErrorChoice::EndProgram, "&End the program"},
}};

class WindowPlatform {
  public:
    virtual ~WindowPlatform() = default;

    // A modal open dialog for an existing file, the first filter chosen: the
    // chosen file's full path, or "" when cancelled.
    virtual std::string openFileName(std::span<const FileFilter> filters) = 0;
    // A modal save dialog, the first filter chosen. Adds `defaultSuffix` to a
    // name typed without one; never asks before choosing an existing file.
    // The full path, or "" when cancelled.
    virtual std::string saveFileName(std::span<const FileFilter> filters,
                                     std::string_view defaultSuffix) = 0;

    // A modal box with an OK button, the text shown as plain text.
    virtual void showMessage(std::string_view text) = 0;
    // The platform's error report for an error that left a handler: shows the
    // message and asks whether to go on or end the program.
    virtual ErrorChoice reportError(std::string_view message) = 0;

    // Opens the local page at `path` in the default browser, its address the
    // browser's only argument; false when that failed.
    virtual bool openHelpPage(const std::string& path) = 0;
    // The copy of the help page installed with the program, where the
    // working directory has none; "" when the platform installs none.
    virtual std::string installedHelpPage() = 0;

    // Ends the program with `exitCode` once the running handler returns.
    virtual void endProgram(int exitCode) = 0;
};

} // namespace vorlant
