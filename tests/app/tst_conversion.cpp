// CONVERT + SAVE from end to end, and every way loading or converting can fail.
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>
#include <QtTest>

#include "app/qt_text.h"
#include "app/radio_group.h"
#include "app/text_view.h"
#include "convert/converter.h"
#include "convert/vocabulary.h"
#include "designed.h"
#include "session.h"
#include "xcf/text_lines.h"

using namespace vorlant;

namespace {

QByteArray fileBytes(const QStringList& lines) {
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += line.toUtf8() + "\r\n";
    return bytes;
}

const QStringList kArtaResult = {"* Arta calibration file", "* Microphone sensitivity 12.45 mV",
                                 "* Freq  dB   (Phase)", "100.00  -0.153", "1000.00  0.12"};

void setItem(RadioGroup* group, int item) {
    if (item >= 0) group->item(item)->click();
}

} // namespace

class Conversion : public QObject {
    Q_OBJECT
  private slots:
    // The file and the view for each format, with the options the user then changes.
    void formats_data() {
        QTest::addColumn<QString>("format");
        QTest::addColumn<bool>("micInfo");
        QTest::addColumn<int>("delimiter"); // -1: as the preset left it
        QTest::addColumn<int>("decimal");
        QTest::addColumn<int>("phase");
        QTest::addColumn<QString>("headerLines");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("default/custom, MICinfo")
            << "default/custom" << true << -1 << -1 << -1 << "0"
            << QStringList{"; Vorlant MIC-A1 w/ CAP-7| sensitivity [mV]12.45|freefield|no "
                           "Windscreen|P48 6k8 1k",
                           "100.00\t-0.153", "1000.00\t0.12"};
        QTest::newRow("default/custom, ; , add phase")
            << "default/custom" << false << 0 << 0 << 0 << "0"
            << QStringList{"100,00;-0,153;2,41", "1000,00;0,12;-1,27"};
        QTest::newRow("Smaart") << "Smaart" << false << -1 << -1 << -1 << "2"
                                << QStringList{";Smaart calibration file",
                                               ";Microphone sensitivity 12.45 mV", "100.00\t-0.153",
                                               "1000.00\t0.12"};
        QTest::newRow("Arta") << "Arta" << false << -1 << -1 << -1 << "3" << kArtaResult;
        QTest::newRow("Arta, add phase")
            << "Arta" << false << -1 << -1 << 0 << "3"
            << (kArtaResult.mid(0, 3) +
                QStringList{"100.00  -0.153  2.41", "1000.00  0.12  -1.27"});
        QTest::newRow("frd-file") << "frd-file" << false << -1 << -1 << -1 << "0"
                                  << QStringList{"100.00 -0.153 0.00", "1000.00 0.12 0.00"};
        QTest::newRow("RplusD") << "RplusD" << false << -1 << -1 << -1 << "2"
                                << QStringList{"ETF/RplusD microphone calibration file", "",
                                               "100.00  -0.153  2.41", "1000.00  0.12  -1.27"};
        QTest::newRow("RT-capture") << "RT-capture" << false << -1 << -1 << -1 << "1"
                                    << QStringList{";Microphone sensitivity 12.45 mV",
                                                   "100.00\t-0.153\t2.41", "1000.00\t0.12\t-1.27"};
        // No such format: no header lines, and the count keeps its old text.
        QTest::newRow("typed text") << "custom" << false << -1 << -1 << -1 << "_"
                                    << QStringList{"100.00\t-0.153", "1000.00\t0.12"};
    }
    void formats() {
        QFETCH(QString, format);
        QFETCH(bool, micInfo);
        QFETCH(int, delimiter);
        QFETCH(int, decimal);
        QFETCH(int, phase);
        QFETCH(QString, headerLines);
        QFETCH(QStringList, lines);
        Session s;
        s.ready(QStringLiteral("worked.xcf"), format);
        TOutputFileFormat& w = s.window;
        const Controls ui(w);
        if (micInfo) ui.MICinfo->click();
        setItem(ui.FieldDelimiter, delimiter);
        setItem(ui.DecimalSep, decimal);
        setItem(ui.PhaseResponse, phase);
        s.convert();

        QVERIFY2(s.script.errors.isEmpty(), qPrintable(s.script.errors.join('\n')));
        QCOMPARE(s.output(), fileBytes(lines));
        QCOMPARE(ui.meDest->toPlainText(), lines.join('\n'));
        QCOMPARE(ui.Label18->text(), headerLines);
        QCOMPARE(ui.Label7->text(), format);
        QCOMPARE(ui.PageControl2->currentWidget(), ui.FILEview);
        QCOMPARE(ui.value("MICname")->text(), QStringLiteral("MIC-A1"));
        QCOMPARE(ui.value("MICmV")->text(), QStringLiteral("12.45"));
    }

    // The window writes what the engine makes of the same file and choices.
    void sameAsEngine_data() {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QList<int>>(
            "items"); // field, protector, phantom, prefix, delimiter, decimal, phase
        QTest::addColumn<bool>("micInfo");
        QTest::newRow("RT-capture, diffuse, GX-30, P48 oc")
            << "RT-capture" << QList<int>{1, 1, 0, 1, 1, 1, 0} << false;
        QTest::newRow("custom, TRV60, P24, asterisk, comma")
            << "default/custom" << QList<int>{2, 0, 5, 2, 0, 0, 2} << true;
        QTest::newRow("Smaart, P12") << "Smaart" << QList<int>{0, 1, 6, 1, 1, 1, 1} << false;
        // formats_data() has the designed layouts; each layout that kFormats
        // adds after them is converted here with its preset.
        const QStringList layouts = layoutNames();
        const QString lead = designedLeads(kDesignedLayouts, layouts,
                                           QStringLiteral("kFormats (convert/formats.h)"));
        QVERIFY2(lead.isEmpty(), qPrintable(lead));
        const vxcf::ConversionOptions d;
        for (const QString& layout : beyondDesigned(kDesignedLayouts, layouts)) {
            const vxcf::FormatPreset& f = *vxcf::presetFor(layout.toStdString());
            QTest::addRow("%s", qPrintable(layout)) << layout
                                                    << QList<int>{int(d.corrections.field),
                                                                  int(d.corrections.protector),
                                                                  int(d.corrections.phantom),
                                                                  int(d.prefix),
                                                                  int(f.delimiter),
                                                                  int(f.decimal),
                                                                  int(f.phase)}
                                                    << false;
        }
    }
    void sameAsEngine() {
        QFETCH(QString, format);
        QFETCH(QList<int>, items);
        QFETCH(bool, micInfo);
        Session s;
        const QString source = s.path("example.xcf");
        QVERIFY(QFile::copy(QStringLiteral(VXCF_SAMPLES "/example.xcf"), source));
        s.load(source);
        s.chooseDest();
        s.chooseFormat(format);
        TOutputFileFormat& w = s.window;
        const Controls ui(w);
        if (micInfo) ui.MICinfo->click();
        RadioGroup* groups[] = {ui.FrequencyResponse, ui.Protector, ui.PhantomPowerCorr, ui.PREFIX};
        for (int i = 0; i < 4; ++i)
            setItem(groups[i], items[i]);
        ui.FieldDelimiter->setItemIndex(items[4]);
        ui.DecimalSep->setItemIndex(items[5]);
        ui.PhaseResponse->setItemIndex(items[6]);
        s.convert();
        QVERIFY2(s.script.errors.isEmpty(), qPrintable(s.script.errors.join('\n')));

        vxcf::ConversionOptions options;
        options.dataform = format.toStdString();
        options.corrections = {vxcf::FieldType(items[0]), vxcf::Protector(items[1]),
                               vxcf::PhantomLoad(items[2])};
        options.prefix = vxcf::Prefix(items[3]);
        options.delimiter = vxcf::FieldDelimiter(items[4]);
        options.decimal = vxcf::DecimalSeparator(items[5]);
        options.phase = vxcf::PhaseHandling(items[6]);
        options.micInfo = micInfo;
        vxcf::Conversion expected;
        vxcf::convert(vxcf::TextLines::fromFile(source.toStdString()), options, expected);
        QVERIFY(expected.rows > 100);
        QCOMPARE(s.output(), QByteArray::fromStdString(expected.output));
        QCOMPARE(ui.Label7->text(), format);
        QVERIFY(expected.summary.headerLines);
        QCOMPARE(ui.Label18->text(), toQString(*expected.summary.headerLines));
        QCOMPARE(
            ui.Label26->text(),
            toQString(vxcf::itemOf(vxcf::kPhantomGroup, options.corrections.phantom).rowSummary));
        QCOMPARE(ui.value("CALfac")->text(), QString::fromStdString(expected.ident.CALfac));
    }

    // A row that is no number stops the run: the rows before it stay in
    // view, nothing is written, the page stays, and the user decides.
    void badRow_data() {
        QTest::addColumn<ErrorChoice>("answer");
        QTest::addColumn<QList<int>>("ended");
        QTest::newRow("continue") << ErrorChoice::Continue << QList<int>{};
        QTest::newRow("end the program") << ErrorChoice::EndProgram << QList<int>{1};
    }
    void badRow() {
        QFETCH(ErrorChoice, answer);
        QFETCH(QList<int>, ended);
        Session s;
        s.script.errorAnswer = answer;
        s.ready(QStringLiteral("worked.xcf"), QStringLiteral("Arta"));
        s.copyFixture(QStringLiteral("bad_row.xcf"), QStringLiteral("source.xcf"));
        s.convert();
        QCOMPARE(s.script.errors, QStringList{"\"abc\" is an invalid float"});
        QCOMPARE(s.script.endRequests, ended);
        TOutputFileFormat& w = s.window;
        const Controls ui(w);
        QCOMPARE(ui.meDest->toPlainText(), kArtaResult.join('\n'));
        QVERIFY(!QFileInfo::exists(s.path("out.txt")));
        QCOMPARE(ui.PageControl2->currentWidget(), ui.CalFileFormat);
        QCOMPARE(ui.Label7->text(), QStringLiteral("Arta"));
        QVERIFY(ui.buDoLoadCopySave->isEnabled());
    }

    // The error report opens over the rows converted so far, not over the
    // view as the last event left it.
    void badRowReportOpensOverTheRowsSoFar() {
        Session s;
        s.ready(QStringLiteral("worked.xcf"), QStringLiteral("Arta"));
        s.copyFixture(QStringLiteral("bad_row.xcf"), QStringLiteral("source.xcf"));
        QStringList shown;
        s.script.whileReporting = [&] { shown << s.ui.meDest->toPlainText(); };
        s.convert();
        QCOMPARE(shown, QStringList{kArtaResult.join('\n')});
    }

    // A destination that cannot be written: the view holds the whole result,
    // whatever stood there stays, and no temporary file is left.
    void unwritableDestination_data() {
        QTest::addColumn<QString>("destination");
        QTest::newRow("missing folder") << "no/such/folder/out.txt";
        QTest::newRow("a folder") << "taken";
    }
    void unwritableDestination() {
        QFETCH(QString, destination);
        Session s;
        QVERIFY(QDir(s.dir.path()).mkdir("taken"));
        s.loadFixture(QStringLiteral("worked.xcf"));
        s.chooseDest(destination);
        s.chooseFormat(QStringLiteral("Arta"));
        s.convert();
        QCOMPARE(s.script.errors.size(), 1);
        QVERIFY2(s.script.errors[0].contains(s.path(destination)), qPrintable(s.script.errors[0]));
        QCOMPARE(s.ui.meDest->toPlainText(), kArtaResult.join('\n'));
        QCOMPARE(s.ui.PageControl2->currentWidget(), s.ui.CalFileFormat);
        QVERIFY(QFileInfo(s.path("taken")).isDir());
        QCOMPARE(QDir(s.dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
                 (QStringList{"source.xcf", "taken"}));
    }

    // A marker gone from the file since loading: reported, and nothing is
    // read from the positions of the earlier file.
    void markerMissingAtConvert() {
        Session s;
        s.ready(QStringLiteral("worked.xcf"), QStringLiteral("Arta"));
        s.convert();
        const QByteArray first = s.output();
        s.copyFixture(QStringLiteral("no_capsule.xcf"), QStringLiteral("source.xcf"));
        s.convert();
        QCOMPARE(s.script.errors, QStringList{"missing section marker \"[CAPSULE];;\""});
        QCOMPARE(s.output(), first);
        TOutputFileFormat& w = s.window;
        const Controls ui(w);
        QCOMPARE(ui.meDest->toPlainText(), kArtaResult.join('\n'));
        QCOMPARE(ui.value("CAPser")->text(), QStringLiteral("2000.035"));
        QVERIFY(ui.meSource->toPlainText().contains("Capsule Serial No.;2000;"));
    }

    void loadFailures_data() {
        QTest::addColumn<QString>("file"); // a fixture, or a file that does not exist
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("version");
        QTest::addColumn<bool>("sourceShown");
        QTest::addColumn<QList<int>>("ended");
        QTest::newRow("checksum mismatch") << "mismatch.xcf"
                                           << "CHECKSUM ERROR: CORRUPT OR INVALID XCF FORMAT "
                                              "FILE\r49467\r  *** PROGRAM TERMINATION ***"
                                           << ""
                                           << "1.0" << true << QList<int>{1};
        QTest::newRow("missing marker") << "no_capsule.xcf"
                                        << ""
                                        << "missing section marker \"[CAPSULE];;\""
                                        << "_" << true << QList<int>{};
        QTest::newRow("blank last row") << "blank_row.xcf"
                                        << ""
                                        << "\"\" is an invalid float"
                                        << "1.0" << true << QList<int>{};
        QTest::newRow("unreadable") << "gone.xcf"
                                    << ""
                                    << "Unable to open file"
                                    << "_" << false << QList<int>{};
    }
    void loadFailures() {
        QFETCH(QString, file);
        QFETCH(QString, message);
        QFETCH(QString, error);
        QFETCH(QString, version);
        QFETCH(bool, sourceShown);
        QFETCH(QList<int>, ended);
        Session s;
        const QString path = QFileInfo::exists(fixture(file)) ? s.copyFixture(file) : s.path(file);
        s.load(path);
        TOutputFileFormat& w = s.window;
        const Controls ui(w);
        QCOMPARE(s.script.messages, message.isEmpty() ? QStringList{} : QStringList{message});
        QCOMPARE(s.script.errors.size(), error.isEmpty() ? 0 : 1);
        if (!error.isEmpty())
            QVERIFY2(s.script.errors[0].startsWith(error), qPrintable(s.script.errors[0]));
        QCOMPARE(s.script.endRequests, ended);
        QCOMPARE(ui.Label65->text(), QStringLiteral("unchecked"));
        QCOMPARE(ui.value("VERSION")->text(), version);
        QCOMPARE(ui.meSource->toPlainText().startsWith("[HEAD];;"), sourceShown);
        QCOMPARE(ui.laSource->text(), path);
        QVERIFY(w.boSpecdSource);
        // A mismatch still opens the next step before the program ends; an error does not.
        QCOMPARE(ui.buDest->isEnabled(), !message.isEmpty());
    }
};

QTEST_MAIN(Conversion)
#include "tst_conversion.moc"
