#pragma once
// Everything the Qt window asks of the user or the desktop, behind one small
// interface: the program passes the real dialogs, tests pass a script.
// QtPlatform (app/qt_platform.h) offers it to the behaviour as its platform.
#include <QString>
#include <QStringList>
#include <QUrl>

#include "behaviour/window_platform.h"

class QWidget;

namespace vorlant {

class Interaction {
  public:
    virtual ~Interaction() = default;

    // Full path of the chosen file, or the empty text when cancelled.
    virtual QString openFileName(QWidget* parent, const QStringList& filters) = 0;
    // Adds `defaultSuffix` to a name typed without one; never asks before
    // choosing an existing file.
    virtual QString saveFileName(QWidget* parent, const QStringList& filters,
                                 const QString& defaultSuffix) = 0;

    // A modal box with an OK button; the text is shown as plain text.
    virtual void showMessage(QWidget* parent, const QString& text) = 0;
    // The error report: shows the message and asks whether to go on.
    virtual ErrorChoice reportError(QWidget* parent, const QString& message) = 0;

    // Opens the address in the default browser; false when that failed.
    virtual bool openUrl(const QUrl& url) = 0;

    // Ends the program once control returns to the event loop.
    virtual void endProgram(int exitCode) = 0;
};

} // namespace vorlant
