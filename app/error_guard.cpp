#include "app/error_guard.h"

#include <exception>

#include <QString>

#include "app/interaction.h"

namespace vorlant {

void ErrorGuard::run(const std::function<void()>& handler) const {
    QString message;
    try {
        handler();
        return;
    } catch (const std::exception& e) { // vxcf::Error included: its text is the user's message
        message = QString::fromUtf8(e.what());
    } catch (...) {
        message = QStringLiteral("Unknown error");
    }
    if (interaction_.reportError(window_, message) == ErrorChoice::EndProgram)
        interaction_.endProgram(kErrorExitCode);
}

} // namespace vorlant
