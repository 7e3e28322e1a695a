// The page PLOT: the response of the last saved conversion, drawn from the
// rows it wrote.
#include <cmath>

#include <QLabel>
#include <QMouseEvent>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <QWheelEvent>
#include <QtCharts/QChartView>
#include <QtCharts/QLineSeries>
#include <QtCharts/QLogValueAxis>
#include <QtCharts/QScatterSeries>
#include <QtCharts/QValueAxis>
#include <QtTest>

#include "app/plot_picture.h"
#include "app/radio_group.h"
#include "app/response_plot.h"
#include "convert/converter.h"
#include "session.h"
#include "xcf/text_lines.h"

using namespace vorlant;

namespace {

// Replaces the rows of the loaded source file on disk; the convert step reads
// it again without a new checksum test.
void setRows(Session& s, const QStringList& rows) {
    QByteArray text;
    for (const QByteArray& line : readAll(fixture(QStringLiteral("worked.xcf"))).split('\n')) {
        text += line + '\n';
        if (line.startsWith("[FRD];;")) break;
    }
    for (const QString& row : rows)
        text += row.toUtf8() + '\n';
    QFile file(s.path(QStringLiteral("source.xcf")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
}

// (frequency, magnitude) of every line with a positive frequency, from
// "f;m;..." rows or the TAB-separated lines the default format writes.
QList<QPointF> positivePoints(const QList<QByteArray>& lines, char delimiter) {
    QList<QPointF> points;
    for (const QByteArray& line : lines) {
        const QList<QByteArray> fields = line.trimmed().split(delimiter);
        if (fields.size() < 2 || fields[0].toDouble() <= 0) continue;
        points.append({fields[0].toDouble(), fields[1].toDouble()});
    }
    return points;
}

// The curves are drawn when the page is shown.
void showPlot(TOutputFileFormat& w) {
    const Controls ui(w);
    w.show();
    ui.PageControl2->setCurrentWidget(ui.PLOT);
    QVERIFY(QTest::qWaitForWindowExposed(&w));
}

void convertWith(Session& s, const QStringList& rows) {
    s.ready();
    s.ui.FrequencyResponse->item(1)->click();
    s.ui.Protector->item(1)->click();
    setRows(s, rows);
    s.convert();
    showPlot(s.window);
}

} // namespace

class Plot : public QObject {
    Q_OBJECT
  private slots:
    void sixthPageShowsAHintUntilTheFirstConversion() {
        Session s;
        TOutputFileFormat& w = s.window;
        const Controls ui(w);
        QCOMPARE(ui.PageControl2->indexOf(ui.PLOT), 5);
        QCOMPARE(ui.PageControl2->tabText(5), QStringLiteral("PLOT"));
        ResponsePlot* plot = ui.responsePlot;
        QVERIFY(plot->hint->isVisibleTo(ui.PLOT));
        QVERIFY(!plot->chartView->isVisibleTo(ui.PLOT));

        s.ready();
        s.convert();
        QVERIFY(!plot->hint->isVisibleTo(ui.PLOT));
        QVERIFY(plot->chartView->isVisibleTo(ui.PLOT));
        QCOMPARE(ui.PageControl2->currentWidget(),
                 ui.FILEview); // the convert step still shows the files
    }

    // Both curves hold the rows as read and as written, in order; rows at or
    // below 0 Hz stay in the file and are counted in the note.
    void seriesEqualTheRows_data() {
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("note");
        QTest::newRow("plain") << QStringList{"100.00;-0.153;2.41", "10000;0.50;1", "20000;-2.0"}
                               << "";
        QTest::newRow("zero and negative frequencies")
            << QStringList{"0;1.5;0", "100.00;-0.153;2.41", "-20;0.5;0", "10000;0.50;1"}
            << "2 rows at 0 Hz or below are left out of the picture (a logarithmic axis cannot "
               "show them); the file keeps them.";
        QTest::newRow("one below zero") << QStringList{"-5;1", "600;0.25"}
                                        << "1 row at 0 Hz or below is left out of the picture (a "
                                           "logarithmic axis cannot show it); the file keeps it.";
        QTest::newRow("no rows") << QStringList{} << "The conversion wrote no data rows.";
    }
    void seriesEqualTheRows() {
        QFETCH(QStringList, rows);
        QFETCH(QString, note);
        Session s;
        convertWith(s, rows);
        QVERIFY2(qt(s.script.errors).isEmpty(), qPrintable(qt(s.script.errors).join('\n')));
        const QList<QByteArray> written = s.output().split('\n');
        QCOMPARE(written.size() - 1, rows.size()); // no header lines: every line is a row

        const ResponsePlot* plot = s.ui.responsePlot;
        QList<QByteArray> source;
        for (const QString& row : rows)
            source.append(row.toUtf8());
        QCOMPARE(plot->fileSeries->points(), positivePoints(source, ';'));
        QCOMPARE(plot->convertedSeries->points(), positivePoints(written, '\t'));
        QCOMPARE(plot->note->text(), note);
        QCOMPARE(plot->note->isVisibleTo(s.ui.PLOT), !note.isEmpty());
        // The legend names the corrections as the summary does.
        QCOMPARE(plot->convertedSeries->name(),
                 QStringLiteral("converted: %1, %2, %3")
                     .arg(s.ui.Label44->text(), s.ui.Label19->text(), s.ui.Label26->text()));

        // The default view is the audible band, with every point inside it in the dB range.
        QCOMPARE(plot->frequencyAxis->min(), 20.0);
        QCOMPARE(plot->frequencyAxis->max(), 20000.0);
        for (const QLineSeries* series : {plot->fileSeries, plot->convertedSeries}) {
            for (const QPointF& p : series->points()) {
                if (p.x() < 20 || p.x() > 20000) continue;
                QVERIFY(plot->magnitudeAxis->min() < p.y() && p.y() < plot->magnitudeAxis->max());
            }
        }
    }

    // The picture of vorlantxcf-plot comes from the same plot: a diffuse-field
    // conversion of the sample shows the audible band at a scale that shows
    // its curve, not the +109 dB at 40 kHz.
    void pictureShowsTheAudibleBand() {
        vxcf::ConversionOptions o;
        o.corrections.field = vxcf::FieldType::Diffuse;
        vxcf::Conversion conversion;
        vxcf::convert(vxcf::TextLines::fromFile(VXCF_SAMPLES "/example.xcf"), o, conversion,
                      vxcf::RecordRows::Yes);
        ResponsePlot plot;
        plot.setConversion(conversion);
        QTemporaryDir dir;
        QCOMPARE(savePicture(plot, dir.filePath(QStringLiteral("p.png")), {720, 450}), QString());
        QCOMPARE(plot.frequencyAxis->min(), 20.0);
        QCOMPARE(plot.frequencyAxis->max(), 20000.0);
        QVERIFY2(plot.magnitudeAxis->max() < 30,
                 qPrintable(QString::number(plot.magnitudeAxis->max())));
        QVERIFY(plot.magnitudeAxis->min() < -5);
        // The dB range as the behaviour decided it, on whole grid steps.
        const PlotView view = plotData(conversion).view;
        QCOMPARE(plot.magnitudeAxis->min(), view.fromDb);
        QCOMPARE(plot.magnitudeAxis->max(), view.toDb);
        QCOMPARE(plot.magnitudeAxis->tickInterval(), view.dbStep);
        QVERIFY(!plot.resetView->isVisibleTo(&plot));
    }

    // The wheel and a rubber band zoom; "reset view" shows while zoomed and
    // brings the first view back.
    void zoomAndReset() {
        Session s;
        convertWith(s, {"20;-3", "100.00;-0.153", "1000;0.2", "10000;0.50", "20000;-2.0"});
        ResponsePlot* plot = s.ui.responsePlot;
        QChartView* view = plot->chartView;
        const auto range = [&] {
            return QList<double>{plot->frequencyAxis->min(), plot->frequencyAxis->max(),
                                 plot->magnitudeAxis->min(), plot->magnitudeAxis->max()};
        };
        const QList<double> first = range();
        QVERIFY(!plot->resetView->isVisible());
        const QPoint centre = view->viewport()->rect().center();

        QWheelEvent wheel(centre, view->viewport()->mapToGlobal(centre), {}, {0, 120}, Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(view->viewport(), &wheel);
        QList<double> zoomed = range();
        QVERIFY(zoomed[0] > first[0] && zoomed[1] < first[1]);
        QVERIFY(zoomed[2] > first[2] && zoomed[3] < first[3]);
        QVERIFY(plot->resetView->isVisible());
        plot->resetView->click();
        QCOMPARE(range(), first);
        QVERIFY(!plot->resetView->isVisible());

        // Out by one wheel step, the other way.
        plot->zoomAt(centre, -1);
        zoomed = range();
        QVERIFY(zoomed[0] < first[0] && zoomed[1] > first[1]);
        plot->resetZoom();

        // A rubber band over the left half of the plot area.
        QChart* chart = view->chart();
        const QRectF area = chart->plotArea();
        const auto toView = [&](QPointF p) { return view->mapFromScene(chart->mapToScene(p)); };
        const QPoint from = toView(area.topLeft() + QPointF(5, 5));
        const QPoint to = toView(QPointF(area.center().x(), area.bottom() - 5));
        QTest::mousePress(view->viewport(), Qt::LeftButton, {}, from);
        QMouseEvent move(QEvent::MouseMove, to, view->viewport()->mapToGlobal(to), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(view->viewport(), &move);
        QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, to);
        zoomed = range();
        QVERIFY2(zoomed[1] < first[1] / 10, qPrintable(QString::number(zoomed[1])));
        QVERIFY(plot->resetView->isVisible());

        // A new conversion starts from the first view again.
        s.convert();
        showPlot(s.window);
        QCOMPARE(range(), first);
        QVERIFY(!plot->resetView->isVisible());
    }

    // A conversion that is not saved leaves the plot of the last one.
    void failedConversionKeepsThePlot_data() {
        QTest::addColumn<QString>("row");  // appended to the source
        QTest::addColumn<QString>("dest"); // the destination chosen anew, or none
        QTest::newRow("bad row") << "abc;1"
                                 << "";
        QTest::newRow("destination not writable") << ""
                                                  << "missing/out.txt";
    }
    void failedConversionKeepsThePlot() {
        QFETCH(QString, row);
        QFETCH(QString, dest);
        Session s;
        convertWith(s, {"100.00;-0.153", "10000;0.50", "-3;1"});
        const ResponsePlot* plot = s.ui.responsePlot;
        const QList<QPointF> file = plot->fileSeries->points();
        const QList<QPointF> converted = plot->convertedSeries->points();
        const QString name = plot->convertedSeries->name();
        const QString note = plot->note->text();
        QCOMPARE(file.size(), 2);

        s.ui.PhantomPowerCorr->item(0)->click();
        s.ui.FrequencyResponse->item(0)->click();
        QStringList rows = {"100.00;-0.153", "200;0.1", "10000;0.50"};
        if (!row.isEmpty()) rows << row;
        setRows(s, rows);
        if (!dest.isEmpty()) s.chooseDest(dest);
        s.convert();
        QCOMPARE(qt(s.script.errors).size(), 1);
        showPlot(s.window);
        QCOMPARE(plot->fileSeries->points(), file);
        QCOMPARE(plot->convertedSeries->points(), converted);
        QCOMPARE(plot->convertedSeries->name(), name);
        QCOMPARE(plot->note->text(), note);
    }

    // Moving over the chart shows the row nearest in log frequency and marks it on both curves.
    void trackingShowsTheNearestRow() {
        Session s;
        s.ready();
        setRows(s, {"100.00;-0.153;2.41", "1000.00;0.118", "10000;0.5"});
        s.convert();
        TOutputFileFormat& w = s.window;
        const Controls ui(w);
        showPlot(w);
        ResponsePlot* plot = ui.responsePlot;
        QChart* chart = plot->chartView->chart();

        const auto moveTo = [&](double frequency) {
            const QPointF inChart = chart->mapToPosition({frequency, 0.0}, plot->fileSeries);
            const QPoint at = plot->chartView->mapFromScene(chart->mapToScene(inChart));
            QMouseEvent move(QEvent::MouseMove, at, plot->chartView->viewport()->mapToGlobal(at),
                             Qt::NoButton, Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(plot->chartView->viewport(), &move);
        };
        QVERIFY(plot->readout->text().isEmpty());
        moveTo(1500);
        QCOMPARE(plot->readout->text(),
                 QStringLiteral("1000 Hz   file 0.118 dB   converted 0.12 dB"));
        QCOMPARE(plot->marker->points(), (QList<QPointF>{{1000, 0.118}, {1000, 0.12}}));
        moveTo(80);
        QCOMPARE(plot->readout->text(),
                 QStringLiteral("100 Hz   file -0.153 dB   converted -0.153 dB"));
    }
};

QTEST_MAIN(Plot)
#include "tst_plot.moc"
