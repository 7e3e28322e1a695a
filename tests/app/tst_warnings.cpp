// What the window tells about the file it wrote: warnings about what reading
// programs trip on (on page PLOT, and a mark in the header band that opens
// it), and status lines that keep a long path's file name in view.
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QtTest>

#include "app/path_label.h"
#include "app/radio_group.h"
#include "convert/programs.h"
#include "session.h"

using namespace vorlant;

namespace {

// What the warnings list says of a layout's readers (convert/programs.h).
QString readByText(std::string_view layout) {
    QStringList names;
    for (std::string_view reader : vxcf::readersOf(layout))
        names << QString::fromUtf8(reader.data(), static_cast<qsizetype>(reader.size()));
    return "This layout is read by: " + names.join(", ") + ".";
}

} // namespace

class Warnings : public QObject {
    Q_OBJECT
  private slots:
    void showAfterConvertAndSave_data() {
        QTest::addColumn<bool>("comma");
        QTest::addColumn<bool>("micInfoWithoutPrefix");
        QTest::addColumn<QString>("mark");
        QTest::addColumn<QStringList>("listHas");
        QTest::newRow("clean") << false << false << QString() << QStringList{};
        QTest::newRow("decimal comma")
            << true << false << QStringLiteral("\u26A0 1 warning about the file")
            << QStringList{"\u26A0 decimal commas in the data rows", "(DOT)",
                           readByText("default/custom")};
        QTest::newRow("two") << true << true << QStringLiteral("\u26A0 2 warnings about the file")
                             << QStringList{"decimal commas",
                                            "\n\u26A0 result line 1: the MICinfo line"};
    }
    void showAfterConvertAndSave() {
        QFETCH(bool, comma);
        QFETCH(bool, micInfoWithoutPrefix);
        QFETCH(QString, mark);
        QFETCH(QStringList, listHas);
        Session s;
        TOutputFileFormat& w = s.window;
        const Controls ui(w);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        s.ready();
        if (comma) ui.DecimalSep->item(0)->click();
        if (micInfoWithoutPrefix) {
            ui.MICinfo->click();
            ui.PREFIX->item(0)->click();
        }
        QVERIFY(!ui.buWarnings->isVisible());
        s.convert();
        QVERIFY2(qt(s.script.errors).isEmpty(), qPrintable(qt(s.script.errors).join('\n')));
        QVERIFY(!s.output().isEmpty());           // warned or not, the file is written
        QVERIFY(qt(s.script.messages).isEmpty()); // and no box is shown

        const auto* area = w.findChild<QScrollArea*>(QStringLiteral("warningsArea"));
        QVERIFY(area);
        QCOMPARE(ui.buWarnings->isVisible(), !mark.isEmpty());
        QCOMPARE(area->isVisibleTo(ui.PLOT), !mark.isEmpty());
        if (mark.isEmpty()) return;
        QCOMPARE(ui.buWarnings->text(), mark);
        for (const QString& piece : listHas)
            QVERIFY2(ui.laWarnings->text().contains(piece), qPrintable(ui.laWarnings->text()));
        QCOMPARE(area->parentWidget(), ui.PLOT); // under the chart, on its page

        QCOMPARE(ui.PageControl2->currentWidget(), ui.FILEview);
        ui.buWarnings->click();
        QCOMPARE(ui.PageControl2->currentWidget(), ui.PLOT);

        // The next clean conversion takes them away.
        ui.DecimalSep->item(1)->click();
        if (micInfoWithoutPrefix) ui.PREFIX->item(1)->click();
        s.convert();
        QVERIFY(!ui.buWarnings->isVisible());
        QVERIFY(!area->isVisibleTo(ui.PLOT));
    }

    // The mark sits in free space: it covers none of the window's other controls.
    void markHidesNothing() {
        Session s;
        TOutputFileFormat& w = s.window;
        const Controls ui(w);
        for (QWidget* child : w.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (child == ui.buWarnings || child->isWindow()) continue;
            QVERIFY2(!child->geometry().intersects(ui.buWarnings->geometry()),
                     qPrintable(child->objectName()));
        }
        QVERIFY(QRect(0, 0, w.width(), w.height()).contains(ui.buWarnings->geometry()));
    }

    // A path too long for its line loses its middle, not its file name; the
    // tooltip and the text keep the whole path.
    void longPathsKeepTheirFileNames() {
        Session s;
        TOutputFileFormat& w = s.window;
        const Controls ui(w);
        const QString deep =
            s.path(QString(30, 'd') + "/" + QString(60, 'e') + "/" + QString(60, 'f'));
        QVERIFY(QDir().mkpath(deep));
        const QString source = deep + "/my-microphone.xcf";
        QVERIFY(QFile::copy(fixture(QStringLiteral("worked.xcf")), source));
        s.load(source);
        s.script.saveAnswers.push_back((deep + "/converted-result.txt").toStdString());
        ui.buDest->click();

        const QString shortSource =
            s.copyFixture(QStringLiteral("worked.xcf"), QStringLiteral("a.xcf"));
        struct Line {
            QLabel* label;
            QString path, name;
        };
        for (const Line& line :
             {Line{ui.laSource, source, "my-microphone.xcf"},
              Line{ui.laDest, deep + "/converted-result.txt", "converted-result.txt"}}) {
            auto* label = qobject_cast<PathLabel*>(line.label);
            QVERIFY(label);
            QCOMPARE(label->text(), line.path);
            QCOMPARE(label->toolTip(), line.path);
            const QString shown = label->shownText();
            QVERIFY2(shown != line.path && shown.endsWith(line.name), qPrintable(shown));
            QVERIFY(shown.startsWith(line.path.left(8)));
            QVERIFY(label->fontMetrics().horizontalAdvance(shown) <= label->contentsRect().width());
        }
        s.load(shortSource);
        QCOMPARE(static_cast<PathLabel*>(ui.laSource)->shownText(), shortSource);
        QCOMPARE(ui.laSource->toolTip(), shortSource);
    }
};

QTEST_MAIN(Warnings)
#include "tst_warnings.moc"
