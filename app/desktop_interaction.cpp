#include "app/desktop_interaction.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

#include "app/qt_text.h"

namespace vorlant {
namespace {

QString runFileDialog(QFileDialog& dialog, const QStringList& filters) {
    dialog.setNameFilters(filters);
    dialog.selectNameFilter(filters.value(0));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().constFirst();
}

// Messages may separate their parts by carriage returns alone; a label would
// run them together, so they become line breaks for display only.
QString displayText(QString text) {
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
        if (&b == &kErrorReportButtons.front()) {
            box->setDefaultButton(button);
            box->setEscapeButton(button);
        }
    }
    return box;
}

QString DesktopInteraction::openFileName(QWidget* parent, const QStringList& filters) {
    QFileDialog dialog(parent);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    return runFileDialog(dialog, filters);
}

QString DesktopInteraction::saveFileName(QWidget* parent, const QStringList& filters,
                                         const QString& defaultSuffix) {
    QFileDialog dialog(parent);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(defaultSuffix);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    return runFileDialog(dialog, filters);
}

void DesktopInteraction::showMessage(QWidget* parent, const QString& text) {
    makeMessageBox(parent, text)->exec();
}

ErrorChoice DesktopInteraction::reportError(QWidget* parent, const QString& message) {
    auto box = makeErrorReportBox(parent, message);
    box->exec();
    return box->buttonRole(box->clickedButton()) == QMessageBox::DestructiveRole
               ? ErrorChoice::EndProgram
               : ErrorChoice::Continue;
}

bool DesktopInteraction::openUrl(const QUrl& url) {
    return QDesktopServices::openUrl(url);
}

void DesktopInteraction::endProgram(int exitCode) {
    QCoreApplication::exit(exitCode);
}

} // namespace vorlant
