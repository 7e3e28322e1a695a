// Choosing a target format applies its preset.
#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>
#include <QtTest>

#include "app/radio_group.h"
#include "app/text_view.h"
#include "designed.h"
#include "session.h"

using namespace vorlant;

class Presets : public QObject {
    Q_OBJECT

    // Ready, with every preset-controlled option away from any preset, the
    // file view shown and text in the destination view.
    static void prepare(Session& s, bool micInfoChecked, bool destinationAgain) {
        s.loadFixture(QStringLiteral("worked.xcf"));
        s.chooseDest();
        TOutputFileFormat& w = s.window;
        const Controls ui(w);
        ui.FrequencyResponse->item(1)->click();
        ui.FieldDelimiter->item(0)->click();
        ui.DecimalSep->item(0)->click();
        ui.PhaseResponse->item(2)->click();
        if (micInfoChecked) ui.MICinfo->click();
        if (destinationAgain) s.chooseDest(); // PREFIX off while MICinfo stays checked
        ui.PageControl2->setCurrentWidget(ui.FILEview);
        ui.meDest->setPlainText(QStringLiteral("old"));
    }

  private slots:
    void preset_data() {
        QTest::addColumn<QString>("format");
        QTest::addColumn<bool>("destinationAgain");
        QTest::addColumn<QString>("summary");    // Label7|Label18|Label45|Label47|Label44
        QTest::addColumn<QString>("selections"); // FieldDelimiter, DecimalSep, PhaseResponse
        QTest::addColumn<bool>("open");          // FieldDelimiter, DecimalSep, MICinfo enabled
        QTest::addColumn<bool>("micInfo");       // checked afterwards
        QTest::addColumn<bool>("prefix");        // enabled afterwards
        // clang-format off
        QTest::newRow("default/custom") << "default/custom" << false << "default/custom|0|TAB|DOT|freefield" << "111" << true << true << false;
        QTest::newRow("Arta") << "Arta" << false << "Arta|3|DOUBLESPACE|DOT|freefield" << "311" << false << false << false;
        QTest::newRow("frd-file") << "frd-file" << false << "frd-file|0|SPACE|DOT|freefield" << "212" << false << false << false;
        QTest::newRow("RplusD") << "RplusD" << false << "RplusD|2|DOUBLESPACE|DOT|freefield" << "310" << false << false << false;
        QTest::newRow("RT-capture") << "RT-capture" << false << "RT-capture|1|TAB|DOT|freefield" << "110" << false << false << false;
        QTest::newRow("Smaart") << "Smaart" << false << "Smaart|2|TAB|DOT|freefield" << "111" << false << false << false;
        // Unchecking MICinfo flips PREFIX on; the preset still ends with it off.
        QTest::newRow("Arta, PREFIX off") << "Arta" << true << "Arta|3|DOUBLESPACE|DOT|freefield" << "311" << false << false << false;
        // No such format: only the name, the page and the destination view change.
        QTest::newRow("arta typed") << "arta" << false << "arta|_|_|_|diffusefield" << "002" << true << true << true;
        QTest::newRow("other text") << "custom" << false << "custom|_|_|_|diffusefield" << "002" << true << true << true;
        // clang-format on
        // The rows above are the designed layouts; each layout that kFormats
        // adds after them gets its row from its preset there.
        const QStringList layouts = layoutNames();
        const QString lead = designedLeads(kDesignedLayouts, layouts,
                                           QStringLiteral("kFormats (convert/formats.h)"));
        QVERIFY2(lead.isEmpty(), qPrintable(lead));
        for (const QString& layout : beyondDesigned(kDesignedLayouts, layouts)) {
            const vxcf::FormatPreset& f = *vxcf::presetFor(layout.toStdString());
            const QStringList summary{
                layout, toQString(f.headerLines),
                toQString(vxcf::itemOf(vxcf::kDelimiterGroup, f.delimiter).summary),
                toQString(vxcf::itemOf(vxcf::kDecimalGroup, f.decimal).summary),
                QStringLiteral("freefield")};
            const QString selections = QString::number(int(f.delimiter)) +
                                       QString::number(int(f.decimal)) +
                                       QString::number(int(f.phase));
            QTest::addRow("%s", qPrintable(layout)) << layout << false << summary.join('|')
                                                    << selections << !f.fixed << !f.fixed << false;
        }
    }
    void preset() {
        QFETCH(QString, format);
        QFETCH(bool, destinationAgain);
        QFETCH(QString, summary);
        QFETCH(QString, selections);
        QFETCH(bool, open);
        QFETCH(bool, micInfo);
        QFETCH(bool, prefix);
        Session s;
        prepare(s, true, destinationAgain);
        s.chooseFormat(format);
        TOutputFileFormat& w = s.window;
        const Controls ui(w);

        QCOMPARE(w.dataform, format);
        QCOMPARE(QStringList({ui.Label7->text(), ui.Label18->text(), ui.Label45->text(),
                              ui.Label47->text(), ui.Label44->text()})
                     .join('|'),
                 summary);
        QCOMPARE(QString::number(ui.FieldDelimiter->itemIndex()) +
                     QString::number(ui.DecimalSep->itemIndex()) +
                     QString::number(ui.PhaseResponse->itemIndex()),
                 selections);
        QCOMPARE(ui.FrequencyResponse->itemIndex(), summary.endsWith("freefield") ? 0 : 1);
        QCOMPARE(ownEnabled(ui.FieldDelimiter), open);
        QCOMPARE(ownEnabled(ui.DecimalSep), open);
        QCOMPARE(ownEnabled(ui.MICinfo), open);
        QCOMPARE(ui.MICinfo->isChecked(), micInfo);
        QCOMPARE(ownEnabled(ui.PREFIX), prefix && !destinationAgain);
        QCOMPARE(ui.PREFIX->itemIndex(), 1);
        // The corrections stay open to the user.
        QVERIFY(ownEnabled(ui.PhaseResponse) && ownEnabled(ui.FrequencyResponse) &&
                ownEnabled(ui.Protector) && ui.CalCorrection->isEnabled());
        QCOMPARE(ui.PageControl2->currentWidget(), ui.CalFileFormat);
        QVERIFY(ui.meDest->toPlainText().isEmpty());
    }

    // Already on free field: nothing runs the handler, so its label stays.
    void freefieldKeepsItsLabel() {
        Session s;
        s.loadFixture(QStringLiteral("worked.xcf"));
        s.chooseDest();
        s.chooseFormat(QStringLiteral("Arta"));
        QCOMPARE(s.ui.Label44->text(), QStringLiteral("_"));
    }

    // A fixed format followed by "default/custom" reopens the options with
    // MICinfo unchecked; a new destination reopens them whatever the format.
    void reopening() {
        Session s;
        prepare(s, true, false);
        TOutputFileFormat& w = s.window;
        const Controls ui(w);
        s.chooseFormat(QStringLiteral("Smaart"));
        s.chooseFormat(QStringLiteral("default/custom"));
        QVERIFY(ownEnabled(ui.FieldDelimiter) && ownEnabled(ui.DecimalSep) &&
                ownEnabled(ui.MICinfo));
        QVERIFY(!ui.MICinfo->isChecked());
        QVERIFY(!ownEnabled(ui.PREFIX));

        s.chooseFormat(QStringLiteral("RplusD"));
        s.chooseDest();
        QVERIFY(ownEnabled(ui.FieldDelimiter) && ownEnabled(ui.DecimalSep) &&
                ownEnabled(ui.MICinfo));
        QCOMPARE(ui.DataFormat->currentText(), QStringLiteral("RplusD"));
    }

    // Loading again closes the format list until a destination is accepted.
    void loadingClosesTheList() {
        Session s;
        s.loadFixture(QStringLiteral("worked.xcf"));
        s.chooseDest();
        s.chooseFormat(QStringLiteral("Arta"));
        s.loadFixture(QStringLiteral("worked.xcf"));
        QVERIFY(!s.ui.DataFormat->isEnabled());
        QCOMPARE(s.ui.DataFormat->currentText(), QStringLiteral("Arta"));
        s.chooseDest();
        QVERIFY(s.ui.DataFormat->isEnabled());
    }
};

QTEST_MAIN(Presets)
#include "tst_presets.moc"
