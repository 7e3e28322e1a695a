#pragma once
// Every handler runs inside this guard: an error ends the handler where it
// happened, the user sees its message and either goes on with the window as
// the handler left it or ends the program.
#include <functional>

class QWidget;

namespace vorlant {

class Interaction;

class ErrorGuard {
  public:
    ErrorGuard(Interaction& interaction, QWidget* window)
        : interaction_(interaction), window_(window) {}

    void run(const std::function<void()>& handler) const;

    // A slot for connect(): signal arguments are dropped, the handlers read
    // the controls themselves.
    template <class Handler> auto operator()(Handler handler) const {
        return [this, handler] { run(handler); };
    }

  private:
    Interaction& interaction_;
    QWidget* window_;
};

// The exit code of a program ended from the error report or by a refused file.
inline constexpr int kErrorExitCode = 1;

} // namespace vorlant
