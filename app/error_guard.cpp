#include "app/error_guard.h"

#include "behaviour/window_behaviour.h"

namespace vorlant {

void ErrorGuard::run(const std::function<void()>& handler) {
    runReportingErrors(platform_, handler);
}

} // namespace vorlant
