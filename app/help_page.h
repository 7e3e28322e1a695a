#pragma once
#include <QString>

namespace vorlant {

// The help page relative to a working directory.
inline constexpr const char* kHelpPage = "html/index.html";

// The help page to open: the one below the working directory, else the copy
// installed beside the program (<exe dir>/../share/vorlantxcf/html). Empty
// when neither exists.
QString findHelpPage(const QString& workingDir, const QString& exeDir);

} // namespace vorlant
