#pragma once
// An Interaction that answers from a script and records what the window
// asked, so no modal dialog ever opens.
#include <QList>
#include <QMetaType>
#include <QStringList>
#include <functional>

#include "app/interaction.h"

namespace vorlant {

class ScriptedInteraction final : public Interaction {
  public:
    // Answers of the next file dialogs, first in first out; an empty text
    // (or none left) is a cancel.
    QStringList openAnswers;
    QStringList saveAnswers;
    ErrorChoice errorAnswer = ErrorChoice::Continue;
    bool urlOpens = true;
    // Runs as each error report opens: to look at the window it covers.
    std::function<void()> whileReporting;

    // What the window asked for.
    QList<QStringList> openFilters;
    QList<QStringList> saveFilters;
    QStringList saveSuffixes;
    QStringList messages;
    QStringList errors;
    QList<QUrl> urls;
    QList<int> endRequests;

    QString openFileName(QWidget*, const QStringList& filters) override {
        openFilters.append(filters);
        return openAnswers.isEmpty() ? QString() : openAnswers.takeFirst();
    }
    QString saveFileName(QWidget*, const QStringList& filters,
                         const QString& defaultSuffix) override {
        saveFilters.append(filters);
        saveSuffixes.append(defaultSuffix);
        return saveAnswers.isEmpty() ? QString() : saveAnswers.takeFirst();
    }
    void showMessage(QWidget*, const QString& text) override { messages.append(text); }
    ErrorChoice reportError(QWidget*, const QString& message) override {
        errors.append(message);
        if (whileReporting) whileReporting();
        return errorAnswer;
    }
    bool openUrl(const QUrl& url) override {
        urls.append(url);
        return urlOpens;
    }
    void endProgram(int exitCode) override { endRequests.append(exitCode); }
};

} // namespace vorlant

Q_DECLARE_METATYPE(vorlant::ErrorChoice)
