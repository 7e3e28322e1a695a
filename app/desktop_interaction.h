#pragma once
#include <memory>

#include "app/interaction.h"

class QMessageBox;

namespace vorlant {

// The real dialogs: Qt's file dialogs and message boxes, and Qt's URL opening
// (no shell is involved).
class DesktopInteraction final : public Interaction {
  public:
    QString openFileName(QWidget* parent, const QStringList& filters) override;
    QString saveFileName(QWidget* parent, const QStringList& filters,
                         const QString& defaultSuffix) override;
    void showMessage(QWidget* parent, const QString& text) override;
    ErrorChoice reportError(QWidget* parent, const QString& message) override;
    bool openUrl(const QUrl& url) override;
    void endProgram(int exitCode) override;
};

// The boxes themselves, built apart from showing them so their set-up can be checked.
std::unique_ptr<QMessageBox> makeMessageBox(QWidget* parent, const QString& text);
std::unique_ptr<QMessageBox> makeErrorReportBox(QWidget* parent, const QString& message);

} // namespace vorlant
