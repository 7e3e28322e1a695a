#include "app/help_page.h"

#include <QDir>

#include "app/qt_text.h"
#include "behaviour/window_behaviour.h"

namespace vorlant {

QString installedHelpCopy(const QString& exeDir) {
    return QDir::cleanPath(QDir(exeDir).absoluteFilePath(QLatin1String("../share/vorlantxcf/") +
                                                         toQString(kHelpPage)));
}

QString findHelpPage(const QString& workingDir, const QString& exeDir) {
    return toQString(
        vorlant::findHelpPage(workingDir.toStdString(), installedHelpCopy(exeDir).toStdString()));
}

} // namespace vorlant
