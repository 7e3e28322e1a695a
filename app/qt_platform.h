#pragma once
// The behaviour's platform calls on Qt: the dialogs and boxes of an
// Interaction (the real ones, or a test's script), parented to the window.
#include <functional>

#include "app/interaction.h"
#include "behaviour/window_platform.h"

class QWidget;

namespace vorlant {

class QtPlatform final : public WindowPlatform {
  public:
    // `refresh` shows the behaviour's state on the widgets; may be empty.
    QtPlatform(Interaction& interaction, QWidget* window, std::function<void()> refresh = {})
        : interaction_(interaction), window_(window), refresh_(std::move(refresh)) {}

    std::string openFileName(std::span<const FileFilter> filters) override;
    std::string saveFileName(std::span<const FileFilter> filters,
                             std::string_view defaultSuffix) override;
    void showMessage(std::string_view text) override;
    ErrorChoice reportError(std::string_view message) override;
    bool openHelpPage(const std::string& path) override;
    std::string installedHelpPage() override;
    void endProgram(int exitCode) override;
    void stateChanged() override;

  private:
    Interaction& interaction_;
    QWidget* window_;
    std::function<void()> refresh_;
};

} // namespace vorlant
