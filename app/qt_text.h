#pragma once
// Between the engine's UTF-8 texts and paths and Qt's strings.
#include <filesystem>
#include <string_view>

#include <QFile>
#include <QString>

namespace vorlant {

inline QString toQString(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

// The path in the file system's own encoding, as Qt's file classes use it.
inline std::filesystem::path toPath(const QString& path) {
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}

} // namespace vorlant
