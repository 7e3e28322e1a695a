#include "app/help_page.h"

#include <QDir>
#include <QFileInfo>

namespace vorlant {

QString findHelpPage(const QString& workingDir, const QString& exeDir) {
    const QString candidates[] = {
        QDir(workingDir).absoluteFilePath(QLatin1String(kHelpPage)),
        QDir(exeDir).absoluteFilePath(QLatin1String("../share/vorlantxcf/") + kHelpPage),
    };
    for (const QString& path : candidates)
        if (QFileInfo(path).isFile()) return QDir::cleanPath(path);
    return {};
}

} // namespace vorlant
