#pragma once
// The window's platform on Qt: Qt's file dialogs and message boxes over the
// window, Qt's URL opening for the help page (no shell is involved), and the
// end of the event loop. Tests answer the same calls from a script instead
// (tests/behaviour/scripted_port.h).
#include <memory>

#include <QString>

#include "behaviour/window_platform.h"

class QMessageBox;
class QWidget;

namespace vorlant {

class QtPlatform final : public WindowPlatform {
  public:
    // The window the dialogs and boxes open over; none: they stand alone.
    void setWindow(QWidget* window) { window_ = window; }

    std::string openFileName(std::span<const FileFilter> filters) override;
    std::string saveFileName(std::span<const FileFilter> filters,
                             std::string_view defaultSuffix) override;
    void showMessage(std::string_view text) override;
    ErrorChoice reportError(std::string_view message) override;
    bool openHelpPage(const std::string& path) override;
    std::string installedHelpPage() override;
    void endProgram(int exitCode) override;

  private:
    QWidget* window_ = nullptr;
};

// The boxes themselves, built apart from showing them so their set-up can be checked.
std::unique_ptr<QMessageBox> makeMessageBox(QWidget* parent, const QString& text);
std::unique_ptr<QMessageBox> makeErrorReportBox(QWidget* parent, const QString& message);

} // namespace vorlant
