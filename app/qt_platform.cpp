/*
 * Answers requests for files, messages and error decisions with modal Qt dialogs. Such a request
 * sets its dialog up first, runs it with exec() and turns the outcome into a standard string or an
 * enum, so the caller waits until the user has answered. Both kinds of message box start from one
 * plain-text box and differ in icon and buttons.
 */
#include "app/qt_platform.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>
#include <QUrl>

#include "app/help_page.h"
#include "app/qt_text.h"

namespace vorlant {
namespace {

// The chosen file, or "" when cancelled; the first filter chosen.
std::string runFileDialog(QFileDialog& dialog, std::span<const FileFilter> filters) {
    QStringList list;
    for (const FileFilter& filter : filters)
        list << toQString(filter.text());
    dialog.setNameFilters(list);
    // value(0) gives an empty string when there are no filters, where plain indexing would be out
    // of range.
    dialog.selectNameFilter(list.value(0));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().constFirst().toStdString();
}

// Messages may separate their parts by carriage returns alone; a label would
// run them together, so they become line breaks for display only.
QString displayText(QString text) {
    // The pairs go first: in the other order "a\r\nb" would become "a\n\nb" and show an empty
    // line.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

std::unique_ptr<QMessageBox> plainBox(QWidget* parent, QMessageBox::Icon icon,
                                      const QString& text) {
    auto box = std::make_unique<QMessageBox>(parent);
    box->setIcon(icon);
    box->setWindowTitle(QCoreApplication::applicationName());
    box->setTextFormat(Qt::PlainText); // file contents must never render as markup
    box->setText(displayText(text));
    return box;
}

} // namespace

std::unique_ptr<QMessageBox> makeMessageBox(QWidget* parent, const QString& text) {
    auto box = plainBox(parent, QMessageBox::NoIcon, text);
    box->setStandardButtons(QMessageBox::Ok);
    return box;
}

std::unique_ptr<QMessageBox> makeErrorReportBox(QWidget* parent, const QString& message) {
    auto box = plainBox(parent, QMessageBox::Critical, message);
    for (const ErrorReportButton& b : kErrorReportButtons) {
        QPushButton* button = box->addButton(
            toQString(b.caption), b.choice == ErrorChoice::EndProgram ? QMessageBox::DestructiveRole
                                                                      : QMessageBox::AcceptRole);
        // The first entry is recognised by its address, so the loop must run by reference; a copy
        // would not match. Its button answers Enter, Esc and closing the box.
        if (&b == &kErrorReportButtons.front()) {
            box->setDefaultButton(button);
            box->setEscapeButton(button);
        }
    }
    return box;
}

std::string QtPlatform::openFileName(std::span<const FileFilter> filters) {
    QFileDialog dialog(window_);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    return runFileDialog(dialog, filters);
}

std::string QtPlatform::saveFileName(std::span<const FileFilter> filters,
                                     std::string_view defaultSuffix) {
    QFileDialog dialog(window_);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(toQString(defaultSuffix));
    // The dialog returns the name of an existing file without a question, so asking before it is
    // replaced is up to the caller.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    return runFileDialog(dialog, filters);
}

void QtPlatform::showMessage(std::string_view text) {
    // The temporary owner lives to the end of this statement, so the box exists until exec()
    // returns.
    makeMessageBox(window_, toQString(text))->exec();
}

ErrorChoice QtPlatform::reportError(std::string_view message) {
    auto box = makeErrorReportBox(window_, toQString(message));
    box->exec();
    // The role given in makeErrorReportBox carries the answer back, so captions can change without
    // touching this test. Dismissing the box counts as a click on its escape button.
    return box->buttonRole(box->clickedButton()) == QMessageBox::DestructiveRole
               ? ErrorChoice::EndProgram
               : ErrorChoice::Continue;
}

bool QtPlatform::openHelpPage(const std::string& path) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(toQString(path)));
}

std::string QtPlatform::installedHelpPage() {
    return installedHelpCopy(QCoreApplication::applicationDirPath()).toStdString();
}

// Asks the event loop to stop and returns at once; exitCode becomes the result of the
// application's exec().
void QtPlatform::endProgram(int exitCode) {
    QCoreApplication::exit(exitCode);
}

} // namespace vorlant
