#pragma once
// A Qt handler that is not the behaviour's runs inside this guard: an error
// ends it where it happened, the user sees its message and either goes on
// or ends the program (runReportingErrors, behaviour/window_behaviour.h).
#include <functional>

#include "app/qt_platform.h"

class QWidget;

namespace vorlant {

class ErrorGuard {
  public:
    ErrorGuard(Interaction& interaction, QWidget* window) : platform_(interaction, window) {}

    void run(const std::function<void()>& handler);

  private:
    QtPlatform platform_;
};

} // namespace vorlant
