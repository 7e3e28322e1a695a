// The window right after start: names, texts, items, defaults, enabling,
// fonts and placement.
#include <QApplication>
#include <QCheckBox>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QtTest>

#include "app/placement.h"
#include "app/qt_platform.h"
#include "app/radio_group.h"
#include "app/text_view.h"
#include "designed.h"
#include "session.h"

using namespace vorlant;

class WindowStart : public QObject {
    Q_OBJECT
    Session s;
    TOutputFileFormat& w = s.window;
    const Controls ui{w};

    QWidget* named(const char* name) { return w.findChild<QWidget*>(QLatin1String(name)); }

  private slots:
    void window() {
        QCOMPARE(w.objectName(), QStringLiteral("OutputFileFormat"));
        QCOMPARE(w.windowTitle(), QStringLiteral("VorlantXCF, V 0.98"));
        QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("Vorlant"));
        QCOMPARE(w.minimumSize(), QSize(560, 691));
        QCOMPARE(w.maximumSize(), QSize(560, 691));
    }

    void captions_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        const std::pair<const char*, const char*> rows[] = {
            {"laInst1", "Vorlant Microphone XCF calibration file converter"},
            {"Label64", "Calibration file status :"},
            {"Label65", "PRECHECK"},
            {"buSpecSource", "&load XCF"},
            {"buDest", "&dest CAL file"},
            {"buDoLoadCopySave", "CONVERT + SAVE"},
            {"buQuit", "&EXIT"},
            {"HELPBox", "HELP"},
            {"Label59", "1"},
            {"Label60", "2"},
            {"Label61", "3"},
            {"Label33", "Select Destination CALFileFormat"},
            {"Label28", "first line device & cal info"},
            {"MICinfo", "MICinfo"},
            {"Label50", "INFILE"},
            {"Label51", "OUTFILE"},
            {"laSource", "(source file not yet specified)"},
            {"laDest", "(destination file not yet specified)"},
            {"laExplainLock", "You must specify source and destination files prior to conversion."},
            {"VERSION", "_"},
            {"CHECK", "_"},
            {"MICname", "_"},
            {"CALfac", "_"},
            {"MICmV", "_"},
            {"CAPname", "CAPname"},
            {"CAPman", "CAPman"},
            {"CAPser", "CAPser"},
            {"CAPmV", "CAPmv"},
            {"CAPdir", "CAPdir"},
            {"CAPpol", "CAPpol"},
            {"CAPtype", "CAPtype"},
            {"MICCAPclass", "-"},
        };
        for (auto [name, text] : rows)
            QTest::newRow(name) << name << text;
        for (const char* name : {"Label7", "Label18", "Label44", "Label19", "Label45", "Label46",
                                 "Label47", "Label26"})
            QTest::newRow(name) << name << "_";
    }
    void captions() {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QObject* control = w.findChild<QObject*>(name);
        QVERIFY2(control, qPrintable(name));
        QCOMPARE(control->property("text").toString(), text);
    }

    // Each group's items: the designed ones first, then any the group's
    // table (convert/vocabulary.h) adds.
    void optionGroups_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("option"); // the group's --option in kOptionGroups
        QTest::addColumn<QStringList>("designed");
        QTest::addColumn<int>("selected");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("FieldDelimiter")
            << "FieldDelimiter"
            << "FieldDelimiter"
            << "delimiter" << QStringList{"SEMICOLON", "TAB", "SPACE", "DOUBLESPACE"} << 1 << false;
        QTest::newRow("DecimalSep") << "DecimalSep"
                                    << "DecimalSeparator"
                                    << "decimal" << QStringList{"COMMA", "DOT"} << 1 << false;
        QTest::newRow("PhaseResponse")
            << "PhaseResponse"
            << "PhaseResponse"
            << "phase" << QStringList{"add phase", "remove phase", "zero phase"} << 1 << false;
        QTest::newRow("PREFIX") << "PREFIX"
                                << "PREFIX"
                                << "prefix" << QStringList{"none", "semicolon", "asterisk"} << 1
                                << false;
        QTest::newRow("FrequencyResponse")
            << "FrequencyResponse"
            << "FrequencyResponse"
            << "field" << QStringList{"Freefield", "Diffusefield", "TRV60-1/2\""} << 0 << false;
        QTest::newRow("Protector") << "Protector"
                                   << "Protector / Windscreen correction"
                                   << "protector" << QStringList{"none", "GX-30"} << 0 << false;
        QTest::newRow("PhantomPowerCorr")
            << "PhantomPowerCorr"
            << "PhantomPowerCorr"
            << "phantom"
            << QStringList{"P48 6k8 open circuit", "P48 6k8 Rin 2k4",  "P48 6k8 Rin 1k",
                           "P48 6k8 Rin 680R",     "P48 6k8 Rin 330R", "P24 1k2 open circuit",
                           "P12 k68 open circuit"}
            << 2 << true;
    }
    void optionGroups() {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QString, option);
        QFETCH(QStringList, designed);
        QFETCH(int, selected);
        QFETCH(bool, enabled);
        QStringList items;
        for (const vxcf::OptionGroup& g : vxcf::kOptionGroups)
            if (toQString(g.option) == option) items = captionsOf(g);
        const QString lead = designedLeads(designed, items,
                                           QStringLiteral("The items of --%1 in kOptionGroups "
                                                          "(convert/vocabulary.h)")
                                               .arg(option));
        QVERIFY2(lead.isEmpty(), qPrintable(lead));

        auto* group = w.findChild<RadioGroup*>(name);
        QVERIFY(group);
        QCOMPARE(group->title(), caption);
        QStringList shown;
        for (int i = 0; i < group->count(); ++i)
            shown << group->itemText(i);
        for (const QString& item : items)
            QVERIFY2(shown.contains(item),
                     qPrintable(QStringLiteral("%1 does not show the item %2").arg(name, item)));
        QCOMPARE(shown, items);
        QCOMPARE(group->itemIndex(), selected);
        QCOMPARE(ownEnabled(group), enabled);
    }

    void formatList() {
        QCOMPARE(ui.DataFormat->isEditable(), true);
        QStringList items;
        for (int i = 0; i < ui.DataFormat->count(); ++i)
            items << ui.DataFormat->itemText(i);
        // The designed layouts first, then any that kFormats adds.
        const QStringList layouts = layoutNames();
        const QString lead = designedLeads(kDesignedLayouts, layouts,
                                           QStringLiteral("kFormats (convert/formats.h)"));
        QVERIFY2(lead.isEmpty(), qPrintable(lead));
        for (const QString& layout : layouts)
            QVERIFY2(
                items.contains(layout),
                qPrintable(QStringLiteral("the window's list lacks the layout %1").arg(layout)));
        QCOMPARE(items, layouts);
        QCOMPARE(ui.DataFormat->currentText(), QStringLiteral("default/custom"));
    }

    // Only load, EXIT and HELP can be pressed; no option can be operated.
    void enabling() {
        QCOMPARE(ui.buSpecSource->isEnabled(), true);
        QCOMPARE(ui.buQuit->isEnabled(), true);
        QCOMPARE(ui.HELPBox->isEnabled(), true);
        QCOMPARE(ui.HELPBox->isCheckable(), true);
        QCOMPARE(ui.HELPBox->isChecked(), false);
        QCOMPARE(ui.buDest->isEnabled(), false);
        QCOMPARE(ui.buDoLoadCopySave->isEnabled(), false);
        QCOMPARE(ui.DataFormat->isEnabled(), false);
        QCOMPARE(ui.MICinfo->isEnabled(), false);
        QCOMPARE(ui.MICinfo->isChecked(), false);
        QCOMPARE(ui.CalCorrection->isEnabled(), false);
        QCOMPARE(ui.PhantomPowerCorr->isEnabled(), false); // its page is disabled
        QCOMPARE(ui.micCAPSULE->isEnabled(), true);
        QCOMPARE(ui.PageControl2->currentWidget(), ui.CalFileFormat);
        QStringList pages;
        for (int i = 0; i < ui.PageControl2->count(); ++i)
            pages << ui.PageControl2->tabText(i);
        QCOMPARE(pages, (QStringList{"CalFileFormat", "CalCorrection", "FILEview", "micIDENT",
                                     "micCAPSULE", "PLOT"}));
    }

    void textViews() {
        QCOMPARE(ui.meSource->toPlainText(), QStringLiteral("meSource"));
        QCOMPARE(ui.meDest->toPlainText(), QStringLiteral("meDest"));
        QCOMPARE(ui.meSource->isReadOnly(), true);
        QCOMPARE(ui.meDest->isReadOnly(), false);
        for (TextView* view : {ui.meSource, ui.meDest}) {
            QCOMPARE(view->lineWrapMode(), QPlainTextEdit::NoWrap);
            QCOMPARE(view->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
            QCOMPARE(view->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
            QVERIFY(!(view->focusPolicy() & Qt::TabFocus));
        }
        // Typing edits meDest, but Return adds no line.
        ui.meDest->moveCursor(QTextCursor::End);
        QTest::keyClick(ui.meDest, Qt::Key_X);
        QTest::keyClick(ui.meDest, Qt::Key_Return);
        QTest::keyClick(ui.meDest, Qt::Key_Enter);
        QCOMPARE(ui.meDest->toPlainText(), QStringLiteral("meDestx"));
    }

    // A field holding markup must show as the text it is.
    void labelsShowPlainText() {
        for (QLabel* label : w.findChildren<QLabel*>())
            QVERIFY2(label->textFormat() == Qt::PlainText, qPrintable(label->objectName()));
        auto box = makeMessageBox(&w, QStringLiteral("<b>x</b>"));
        QCOMPARE(box->textFormat(), Qt::PlainText);
        auto report = makeErrorReportBox(&w, QStringLiteral("<i>y</i>"));
        QCOMPARE(report->textFormat(), Qt::PlainText);
        QCOMPARE(report->buttons().size(), 2);
    }

    // Parts separated by carriage returns alone show on separate lines.
    void messageLines() {
        auto box = makeMessageBox(&w, QStringLiteral("A\rB\r  C"));
        QCOMPARE(box->text(), QStringLiteral("A\nB\n  C"));
    }

    void logo() {
        const QPixmap logo = ui.Image1->pixmap();
        QCOMPARE(logo.size(), QSize(300, 75));
        QVERIFY(logo.hasAlphaChannel());
        QCOMPARE(logo.toImage().pixelColor(0, 0).alpha(), 0);
    }

    void fonts_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("families");
        QTest::addColumn<int>("pixels");
        QTest::addColumn<bool>("bold");
        const QStringList calibri{"Calibri", "Carlito"};
        const QStringList arial{"Arial", "Liberation Sans"};
        const QStringList narrow{"Arial Narrow", "Liberation Sans Narrow"};
        QTest::newRow("laInst1") << "laInst1" << calibri << 11 << false;
        QTest::newRow("Label59") << "Label59" << calibri << 21 << true;
        QTest::newRow("buQuit") << "buQuit" << arial << 16 << true;
        QTest::newRow("laExplainLock") << "laExplainLock" << arial << 12 << false;
        QTest::newRow("Label33") << "Label33" << narrow << 16 << true;
        QTest::newRow("FieldDelimiter") << "FieldDelimiter" << narrow << 13 << false;
        QTest::newRow("FileFormatInfo") << "FileFormatInfo" << narrow << 13 << false;
        QTest::newRow("MICCAPclass") << "MICCAPclass" << arial << 13 << true;
    }
    void fonts() {
        QFETCH(QString, name);
        QFETCH(QStringList, families);
        QFETCH(int, pixels);
        QFETCH(bool, bold);
        QWidget* control = w.findChild<QWidget*>(name);
        QVERIFY(control);
        const QFontInfo info(control->font());
        QVERIFY2(families.contains(info.family()), qPrintable(info.family()));
        QCOMPARE(info.pixelSize(), pixels);
        QCOMPARE(info.bold(), bold);
    }

    void placement_data() {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QPoint>("position");
        QTest::newRow("1920x1080")
            << QSize(1920, 1080) << QRect(0, 0, 1920, 1040) << QPoint(680, 35);
        // The formula gives top -69: the title bar would be out of reach.
        QTest::newRow("1366x768") << QSize(1366, 768) << QRect(0, 0, 1366, 728) << QPoint(403, 0);
        QTest::newRow("panel on top")
            << QSize(1366, 768) << QRect(0, 32, 1366, 736) << QPoint(403, 32);
        QTest::newRow("narrow") << QSize(500, 1080) << QRect(0, 0, 500, 1080) << QPoint(0, 35);
        QTest::newRow("bottom kept in")
            << QSize(1920, 1080) << QRect(0, 0, 1920, 700) << QPoint(680, 9);
        QTest::newRow("too low for all")
            << QSize(1024, 600) << QRect(0, 0, 1024, 600) << QPoint(232, 0);
    }
    void placement() {
        QFETCH(QSize, screen);
        QFETCH(QRect, available);
        QFETCH(QPoint, position);
        QCOMPARE(windowPosition(screen, available, QSize(560, 691)), position);
    }
};

QTEST_MAIN(WindowStart)
#include "tst_window_start.moc"
