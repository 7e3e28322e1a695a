// Dropping a file on the window: one .xcf file is loaded exactly as if it had
// been chosen in the open dialog; anything else changes nothing.
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QMimeData>
#include <QtTest>

#include "app/text_view.h"
#include "session.h"

using namespace vorlant;

namespace {

// Everything the load step shows or decides.
QStringList snapshot(const Session& s) {
    const TOutputFileFormat& w = s.window;
    const Controls ui(w);
    QStringList state = {ui.meSource->toPlainText(), ui.meDest->toPlainText(), ui.Label65->text(),
                         ui.laSource->text(), w.sPathNNameSource};
    for (const char* name : {"VERSION", "CHECK", "MICser", "CAPser"})
        state << ui.value(QLatin1String(name))->text();
    for (bool flag : {w.boSpecdSource, w.boSpecdDest, ui.buDest->isEnabled(),
                      ui.DataFormat->isEnabled(), ui.buDoLoadCopySave->isEnabled()})
        state << QString::number(flag);
    state << qt(s.script.messages).join('|') << qt(s.script.errors).join('|');
    for (int code : qt(s.script.endRequests))
        state << QString::number(code);
    return state;
}

// Drags `data` over `target` and drops it there; true when the drag was
// accepted. The load step runs once the drop has been let go.
bool dragAndDrop(QWidget* target, const QMimeData& data) {
    const QPointF at = QRectF(target->rect()).center();
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &enter);
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &drop);
    QCoreApplication::processEvents();
    return enter.isAccepted();
}

QWidget* dropTarget(TOutputFileFormat& w, const QString& name) {
    const Controls ui(w);
    if (name == "meDest") return ui.meDest->viewport();
    if (name == "DataFormat") return ui.DataFormat->lineEdit();
    return &w;
}

} // namespace

class Drop : public QObject {
    Q_OBJECT
  private slots:
    void equalsChoosingInTheDialog_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("as");     // the name it is loaded under
        QTest::addColumn<bool>("converted"); // the window had converted before
        QTest::addColumn<QString>("target"); // where it is dropped
        QTest::newRow("valid") << "worked.xcf"
                               << "a.xcf" << false << "window";
        QTest::newRow("upper-case extension") << "worked.xcf"
                                              << "A.XCF" << false << "window";
        QTest::newRow("checksum mismatch") << "mismatch.xcf"
                                           << "a.xcf" << false << "window";
        QTest::newRow("after a conversion") << "valid.xcf"
                                            << "a.xcf" << true << "window";
        // Controls that take drops of their own pass a calibration file on.
        QTest::newRow("on the destination view") << "worked.xcf"
                                                 << "a.xcf" << true << "meDest";
        QTest::newRow("on the format list") << "worked.xcf"
                                            << "a.xcf" << true << "DataFormat";
    }
    void equalsChoosingInTheDialog() {
        QFETCH(QString, file);
        QFETCH(QString, as);
        QFETCH(bool, converted);
        QFETCH(QString, target);
        Session chosen, dropped;
        for (Session* s : {&chosen, &dropped}) {
            if (!converted) continue;
            s->ready();
            s->convert();
        }
        const QString path = chosen.copyFixture(file, as);
        chosen.load(path);
        const qsizetype dialogs = qt(dropped.script.openFilters).size();

        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(path)});
        QVERIFY(dragAndDrop(dropTarget(dropped.window, target), data));
        QCOMPARE(snapshot(dropped), snapshot(chosen));
        QCOMPARE(qt(dropped.script.openFilters).size(), dialogs); // no dialog asked
    }

    void anythingElseDoesNothing_data() {
        QTest::addColumn<QStringList>("files"); // created in the session's folder
        QTest::addColumn<QStringList>("urls");  // what is dragged; names relative to the folder
        QTest::newRow("text file") << QStringList{"a.txt"} << QStringList{"a.txt"};
        QTest::newRow("two calibration files")
            << QStringList{"a.xcf", "b.xcf"} << QStringList{"a.xcf", "b.xcf"};
        QTest::newRow("missing file") << QStringList{} << QStringList{"gone.xcf"};
        QTest::newRow("folder") << QStringList{} << QStringList{"dir.xcf"};
        QTest::newRow("not a local file") << QStringList{} << QStringList{"http://host/a.xcf"};
        QTest::newRow("text only") << QStringList{} << QStringList{};
    }
    void anythingElseDoesNothing() {
        QFETCH(QStringList, files);
        QFETCH(QStringList, urls);
        Session s;
        s.ready();
        s.convert();
        for (const QString& name : files)
            s.copyFixture(QStringLiteral("worked.xcf"), name);
        QVERIFY(QDir(s.dir.path()).mkdir(QStringLiteral("dir.xcf")));
        QList<QUrl> dragged;
        for (const QString& url : urls)
            dragged << (url.contains("://") ? QUrl(url) : QUrl::fromLocalFile(s.path(url)));
        QMimeData data;
        if (!dragged.isEmpty()) data.setUrls(dragged);
        data.setText(QStringLiteral("a.xcf"));

        const QStringList before = snapshot(s);
        QVERIFY(!dragAndDrop(&s.window, data));
        QCOMPARE(snapshot(s), before);
        QCOMPARE(qt(s.script.openFilters).size(), 1);
    }

    // The program's arguments after its own name, as the desktop passes
    // them: the one .xcf file loads, as on Windows; anything else leaves the
    // window as it starts.
    void startUpFiles_data() {
        QTest::addColumn<QStringList>("arguments"); // names in the session's folder
        QTest::addColumn<QString>("checksum");
        QTest::newRow("none") << QStringList{} << "PRECHECK";
        QTest::newRow("a text file") << QStringList{"notes.txt"} << "PRECHECK";
        QTest::newRow("two") << QStringList{"a.xcf", "a.xcf"} << "PRECHECK";
        QTest::newRow("missing") << QStringList{"gone.xcf"} << "PRECHECK";
        QTest::newRow("one .xcf file") << QStringList{"a.xcf"} << "VALID";
    }
    void startUpFiles() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, checksum);
        Session s;
        s.copyFixture(QStringLiteral("worked.xcf"), QStringLiteral("a.xcf"));
        s.copyFixture(QStringLiteral("worked.xcf"), QStringLiteral("notes.txt"));
        QStringList paths;
        for (const QString& name : arguments)
            paths << s.path(name);
        s.window.openGivenFiles(paths);
        QCOMPARE(s.ui.Label65->text(), checksum);
        QVERIFY(qt(s.script.errors).isEmpty());
        QVERIFY(qt(s.script.openFilters).isEmpty());
    }
};

QTEST_MAIN(Drop)
#include "tst_drop.moc"
