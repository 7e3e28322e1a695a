#pragma once
#include <QString>

namespace vorlant {

// An existing file whose name ends in ".xcf", in any case: what the window
// opens when it is dropped or handed to the program.
bool isXcfFile(const QString& path);

} // namespace vorlant
