// Hostile files and failing file systems, driven through the window: every
// fault reaches the error report with a clear message, no partial file
// appears and an existing destination keeps its content. Large fixtures are
// made here at run time. The tests hold as root too: none relies on
// permission bits.
#include <QDir>
#include <QLabel>
#include <QRadioButton>
#include <QStringEncoder>
#include <QTabWidget>
#include <QtTest>

#include <string>

#include "app/radio_group.h"
#include "app/text_view.h"
#include "session.h"
#include "xcf_builder.h"

using namespace vorlant;
using vxcf::test::XcfBuilder;

namespace {

const QByteArray kOld = "old content\r\n";

bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray bytesOf(const XcfBuilder& b) {
    return QByteArray::fromStdString(b.text());
}

QByteArray utf16(const XcfBuilder& b, QStringConverter::Encoding encoding, bool mark) {
    QStringEncoder encoder(encoding, mark ? QStringConverter::Flag::WriteBom
                                          : QStringConverter::Flag::Default);
    return encoder.encode(QString::fromStdString(b.text()));
}

// Everything in a folder, hidden temporaries included.
QStringList entries(const QString& dir) {
    return QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                               QDir::NoDotAndDotDot);
}

// A loaded, valid source with an existing destination "out.txt" holding kOld.
bool readyWithOldDestination(Session& s, const QByteArray& source) {
    if (!writeFile(s.path("source.xcf"), source)) return false;
    s.load(s.path("source.xcf"));
    if (s.ui.Label65->text() != QStringLiteral("VALID")) return false;
    if (!writeFile(s.path("out.txt"), kOld)) return false;
    s.chooseDest();
    s.chooseFormat(QStringLiteral("default/custom"));
    return true;
}

// After a failed CONVERT + SAVE: one clear message, the old destination as it
// was, no new file anywhere in the session folder, the page unchanged.
void expectNothingWritten(Session& s, const QString& message, const QStringList& before) {
    QCOMPARE(qt(s.script.errors), QStringList{message});
    QCOMPARE(s.output(), kOld);
    QCOMPARE(entries(s.dir.path()), before);
    QCOMPARE(s.ui.PageControl2->currentWidget(), s.ui.CalFileFormat);
}

} // namespace

class Hostile : public QObject {
    Q_OBJECT
  private slots:
    // Files that are no XCF text are refused through the error report; UTF-16
    // with its mark and a NUL inside a name load and convert as plain UTF-8.
    void loading_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("error"); // empty: loads and converts
        XcfBuilder b;
        b.rows = {"100;0.10;1", "1000;-0.25;2"};
        XcfBuilder nul = b;
        nul.micName = std::string("MI\0C", 4);
        XcfBuilder hugeRow = b, hugeSerials = b; // beyond the extended range of the checksum
        hugeRow.check = hugeSerials.check = "0";
        hugeRow.rows = {"100;1e4931;1"};
        hugeSerials.micSer = hugeSerials.capSer = "1e4932";
        const QString overflow = QStringLiteral("Floating point overflow");
        const QString noHead = QStringLiteral("missing section marker \"[HEAD];;\"");
        // clang-format off
        QTest::newRow("0 bytes") << QByteArray() << noHead;
        QTest::newRow("1 MB, no line break") << QByteArray(1 << 20, 'x') << noHead;
        QTest::newRow("UTF-16 LE, no mark") << utf16(b, QStringConverter::Utf16LE, false) << noHead;
        QTest::newRow("UTF-16 BE, no mark") << utf16(b, QStringConverter::Utf16BE, false) << noHead;
        QTest::newRow("UTF-16 LE with mark") << utf16(b, QStringConverter::Utf16LE, true) << "";
        QTest::newRow("UTF-16 BE with mark") << utf16(b, QStringConverter::Utf16BE, true) << "";
        QTest::newRow("NUL in a name") << bytesOf(nul) << "";
        QTest::newRow("magnitude 1e4931") << bytesOf(hugeRow) << overflow;
        QTest::newRow("serials 1e4932") << bytesOf(hugeSerials) << overflow;
        // clang-format on
    }
    void loading() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, error);
        Session s;
        QVERIFY(writeFile(s.path("source.xcf"), bytes));
        s.load(s.path("source.xcf"));
        TOutputFileFormat& w = s.window;
        const Controls ui(w);
        if (!error.isEmpty()) {
            QCOMPARE(qt(s.script.errors), QStringList{error});
            QCOMPARE(ui.Label65->text(), QStringLiteral("unchecked"));
            QVERIFY(!ui.buDest->isEnabled());
            return;
        }
        QCOMPARE(ui.Label65->text(), QStringLiteral("VALID"));
        s.chooseDest();
        s.chooseFormat(QStringLiteral("default/custom"));
        s.convert();
        QVERIFY2(qt(s.script.errors).isEmpty(), qPrintable(qt(s.script.errors).join('\n')));
        QCOMPARE(s.output(), QByteArray("100\t0.10\r\n1000\t-0.25\r\n"));
        // A NUL neither ends the text nor becomes something else.
        if (QTest::currentDataTag() == QLatin1String("NUL in a name"))
            QCOMPARE(ui.value("MICname")->text(), QString::fromUtf8("MI\0C", 4));
    }

    // Past the reach of a 16-bit line counter, every row is still converted.
    void largeFiles_data() {
        QTest::addColumn<int>("lines");
        QTest::newRow("65,536 lines") << 65536;
        QTest::newRow("200,000 lines") << 200000;
    }
    void largeFiles() {
        QFETCH(int, lines);
        XcfBuilder b;
        const int rows = lines - int(b.lines().size());
        QByteArray expected;
        for (int i = 0; i < rows; ++i) {
            const std::string freq = std::to_string(501 + i);
            b.rows.push_back(freq + ";0.125;1");
            expected += QByteArray::fromStdString(freq) + "\t0.13\r\n";
        }
        QCOMPARE(int(b.lines().size()), lines);
        Session s;
        QVERIFY(readyWithOldDestination(s, bytesOf(b)));
        s.convert();
        QVERIFY2(qt(s.script.errors).isEmpty(), qPrintable(qt(s.script.errors).join('\n')));
        QCOMPARE(s.output(), expected);
        QCOMPARE(s.ui.meSource->blockCount(), lines);
        QCOMPARE(s.ui.meDest->blockCount(), rows);
    }

    // A row that stops the conversion: the rows before it stay in view,
    // nothing is written.
    void conversionStops_data() {
        QTest::addColumn<QString>("row");
        QTest::addColumn<QList<int>>("items"); // field, protector, phantom
        QTest::addColumn<QString>("error");
        const QString overflow = QStringLiteral("Floating point overflow");
        // clang-format off
        QTest::newRow("1e308 Hz, diffuse, GX-30, P48 oc") << "1e308;0.5;1" << QList<int>{1, 1, 0} << overflow;
        QTest::newRow("1e308 Hz, TRV60, P12") << "1e308;0.5;1" << QList<int>{2, 0, 6} << overflow;
        QTest::newRow("NUL in a frequency") << QString::fromUtf8("10\0" "0;0.5;1", 8) << QList<int>{0, 0, 2}
                                            << QString::fromUtf8("\"10\xEF\xBF\xBD" "0\" is an invalid float");
        // clang-format on
    }
    void conversionStops() {
        QFETCH(QString, row);
        QFETCH(QList<int>, items);
        QFETCH(QString, error);
        XcfBuilder b;
        b.rows = {"1000;0.5;1", row.toStdString()};
        Session s;
        QVERIFY(readyWithOldDestination(s, bytesOf(b)));
        TOutputFileFormat& w = s.window;
        const Controls ui(w);
        RadioGroup* groups[] = {ui.FrequencyResponse, ui.Protector, ui.PhantomPowerCorr};
        for (int i = 0; i < 3; ++i)
            groups[i]->item(items[i])->click();
        const QStringList before = entries(s.dir.path());
        s.convert();
        const QString shown = ui.meDest->toPlainText();
        QVERIFY2(shown.startsWith("1000\t") && !shown.contains('\n'), qPrintable(shown));
        expectNothingWritten(s, error, before);
    }

    // sysfs takes no new file, whoever asks: the window reports it, keeps the
    // whole result in view and writes again once the destination is good.
    void readOnlyFileSystem() {
        if (!QFileInfo(QStringLiteral("/sys/kernel")).isDir()) QSKIP("no sysfs on this machine");
        const QString dest = QStringLiteral("/sys/vorlantxcf-hostile.txt");
        const auto ours = [] {
            return QDir(QStringLiteral("/sys"))
                .entryList({QStringLiteral("*vorlantxcf-hostile*")},
                           QDir::AllEntries | QDir::Hidden | QDir::System);
        };
        Session s;
        s.loadFixture(QStringLiteral("worked.xcf"));
        s.script.saveAnswers.push_back((dest).toStdString());
        s.ui.buDest->click();
        s.chooseFormat(QStringLiteral("default/custom"));
        s.convert();
        QCOMPARE(qt(s.script.errors).size(), 1);
        const QString message = qt(s.script.errors)[0];
        QVERIFY2(message.startsWith(QStringLiteral("Unable to write file \"%1\": ").arg(dest)),
                 qPrintable(message));
        QVERIFY(ours().isEmpty());
        QCOMPARE(s.ui.meDest->toPlainText(), QStringLiteral("100.00\t-0.153\n1000.00\t0.12"));
        QCOMPARE(s.ui.PageControl2->currentWidget(), s.ui.CalFileFormat);

        s.chooseDest();
        s.convert();
        QCOMPARE(qt(s.script.errors).size(), 1);
        QCOMPARE(s.output(), QByteArray("100.00\t-0.153\r\n1000.00\t0.12\r\n"));
    }

    // The source is read again on CONVERT + SAVE; when it is gone the source
    // view keeps its lines and nothing is converted.
    void sourceGone_data() {
        QTest::addColumn<bool>("folder"); // replaced by a folder, else deleted
        QTest::addColumn<QString>("reason");
        QTest::newRow("deleted") << false << "No such file or directory";
        QTest::newRow("replaced by a folder") << true << "Is a directory";
    }
    void sourceGone() {
        QFETCH(bool, folder);
        QFETCH(QString, reason);
        XcfBuilder b;
        b.rows = {"100;0.10;1"};
        Session s;
        QVERIFY(readyWithOldDestination(s, bytesOf(b)));
        const QString source = s.path("source.xcf");
        QVERIFY(QFile::remove(source));
        if (folder) QVERIFY(QDir().mkdir(source));
        const QStringList before = entries(s.dir.path());
        s.convert();
        QVERIFY(s.ui.meSource->toPlainText().startsWith("[HEAD];;"));
        QVERIFY(s.ui.meDest->toPlainText().isEmpty());
        expectNothingWritten(
            s, QStringLiteral("Unable to open file \"%1\": %2").arg(source, reason), before);
    }
};

QTEST_MAIN(Hostile)
#include "tst_hostile.moc"
