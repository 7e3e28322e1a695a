#include "app/qt_platform.h"

#include <QCoreApplication>
#include <QDir>
#include <QUrl>

#include "app/help_page.h"
#include "app/qt_text.h"

namespace vorlant {
namespace {

QStringList filterList(std::span<const FileFilter> filters) {
    QStringList list;
    for (const FileFilter& filter : filters)
        list << toQString(filter.text());
    return list;
}

} // namespace

std::string QtPlatform::openFileName(std::span<const FileFilter> filters) {
    return interaction_.openFileName(window_, filterList(filters)).toStdString();
}

std::string QtPlatform::saveFileName(std::span<const FileFilter> filters,
                                     std::string_view defaultSuffix) {
    return interaction_.saveFileName(window_, filterList(filters), toQString(defaultSuffix))
        .toStdString();
}

void QtPlatform::showMessage(std::string_view text) {
    interaction_.showMessage(window_, toQString(text));
}

ErrorChoice QtPlatform::reportError(std::string_view message) {
    return interaction_.reportError(window_, toQString(message));
}

bool QtPlatform::openHelpPage(const std::string& path) {
    return interaction_.openUrl(QUrl::fromLocalFile(toQString(path)));
}

std::string QtPlatform::installedHelpPage() {
    return installedHelpCopy(QCoreApplication::applicationDirPath()).toStdString();
}

void QtPlatform::endProgram(int exitCode) {
    interaction_.endProgram(exitCode);
}

void QtPlatform::stateChanged() {
    if (refresh_) refresh_();
}

} // namespace vorlant
