#pragma once
// A window driven as a user would: file dialogs answered by the scripted
// platform every face's tests share, files kept in a temporary folder of
// their own.
#include <string>
#include <vector>

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "../behaviour/scripted_port.h"
#include "app/vorlantcfc.h"
#include "controls.h"

namespace vorlant {

using test::ScriptedPlatform;

// What the script recorded, as Qt's lists, for QCOMPARE.
inline QStringList qt(const std::vector<std::string>& texts) {
    QStringList list;
    for (const std::string& t : texts)
        list << QString::fromStdString(t);
    return list;
}
inline QList<QStringList> qt(const std::vector<std::vector<std::string>>& lists) {
    QList<QStringList> all;
    for (const std::vector<std::string>& list : lists)
        all << qt(list);
    return all;
}
inline QList<int> qt(const std::vector<int>& numbers) {
    return {numbers.begin(), numbers.end()};
}

inline QString fixture(const QString& name) {
    return QStringLiteral(VXCF_APP_FIXTURES "/") + name;
}

inline QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct Session {
    QTemporaryDir dir;
    ScriptedPlatform script;
    TOutputFileFormat window{script};
    Controls ui{window};

    QString path(const QString& name) const { return dir.filePath(name); }

    // Copies a fixture into the folder (as `as`, by default its own name).
    QString copyFixture(const QString& name, const QString& as = {}) {
        const QString target = path(as.isEmpty() ? name : as);
        QFile::remove(target);
        QFile::copy(fixture(name), target);
        QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
        return target;
    }

    void load(const QString& file) {
        script.openAnswers.push_back(file.toStdString());
        ui.buSpecSource->click();
    }
    void loadFixture(const QString& name) { load(copyFixture(name, QStringLiteral("source.xcf"))); }
    void cancelLoad() { ui.buSpecSource->click(); }
    void chooseDest(const QString& name = QStringLiteral("out.txt")) {
        script.saveAnswers.push_back(path(name).toStdString());
        ui.buDest->click();
    }
    void cancelDest() { ui.buDest->click(); }
    void convert() { ui.buDoLoadCopySave->click(); }

    // Chooses a list item, or types the text (and Return) when it is none of them.
    void chooseFormat(const QString& text) {
        QComboBox* list = ui.DataFormat;
        const int item = list->findText(text);
        if (item >= 0) {
            list->setCurrentIndex(item);
            emit list->activated(item);
            return;
        }
        list->lineEdit()->selectAll();
        QTest::keyClicks(list->lineEdit(), text);
        QTest::keyClick(list->lineEdit(), Qt::Key_Return);
    }

    // Load, destination "out.txt", format: the window ready to convert.
    void ready(const QString& source = QStringLiteral("worked.xcf"),
               const QString& format = QStringLiteral("default/custom")) {
        loadFixture(source);
        chooseDest();
        chooseFormat(format);
    }

    QByteArray output(const QString& name = QStringLiteral("out.txt")) const {
        return readAll(path(name));
    }
};

// The control's own enabled flag, whatever its page or group says.
inline bool ownEnabled(const QWidget* w) {
    return w->isEnabledTo(w->parentWidget());
}

} // namespace vorlant

Q_DECLARE_METATYPE(vorlant::ErrorChoice)
