#pragma once
#include <QString>

namespace vorlant {

// Where a Linux install keeps the help page: <exe dir>/../share/vorlantxcf/html.
QString installedHelpCopy(const QString& exeDir);

// The help page to open: the one below the working directory, else the copy
// installed beside the program. Empty when neither exists.
QString findHelpPage(const QString& workingDir, const QString& exeDir);

} // namespace vorlant
