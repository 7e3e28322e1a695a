/*
 * Draws a conversion's two curves in a Qt chart and lets the mouse read and zoom them. A new plot
 * is stored at once, but its points go into the series only when the widget is visible, otherwise
 * at the next show event. Mouse moves and wheel turns come from the view through callbacks to
 * track() and zoomAt(). Range changes made by the widget itself are flagged by scaling_, so that
 * other changes count as a zoom and bring up the reset button. Construction runs in a fixed order,
 * since each step uses objects made by the one before.
 */
#include "app/response_plot.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <tuple>
#include <utility>

#include <QGraphicsLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <QtCharts/QChartView>
#include <QtCharts/QLegendMarker>
#include <QtCharts/QLineSeries>
#include <QtCharts/QLogValueAxis>
#include <QtCharts/QScatterSeries>
#include <QtCharts/QValueAxis>

#include "app/qt_text.h"
#include "convert/converter.h"

namespace vorlant {
namespace {

// Passes mouse moves and wheel turns on, keeps the readout in the band above
// the plot and the reset button at its right end.
class TrackingView : public QChartView {
  public:
    TrackingView(QChart* chart, QLabel* readout, QWidget* corner,
                 std::function<void(const QPoint&)> moved,
                 std::function<void(const QPoint&, int)> wheeled)
        : QChartView(chart), readout_(readout), corner_(corner), moved_(std::move(moved)),
          wheeled_(std::move(wheeled)) {
        readout_->setParent(this);
        // Parented after the readout, the button stacks above it; the readout spans the full width
        // and would otherwise take the button's clicks.
        corner_->setParent(this);
        // Without tracking, moves arrive only while a mouse button is held down.
        setMouseTracking(true);
        viewport()->setMouseTracking(true);
        setRubberBand(QChartView::RectangleRubberBand);
    }

  protected:
    void mouseMoveEvent(QMouseEvent* event) override {
        moved_(event->position().toPoint());
        // The base class still needs the move to stretch the rubber band.
        QChartView::mouseMoveEvent(event);
    }
    void wheelEvent(QWheelEvent* event) override {
        const int delta = event->angleDelta().y();
        // A notch is 120 units, so 240 gives 2 steps. Smaller turns, as from a touchpad, divide to
        // 0 and count as one step by their sign: -30 gives -1. No vertical turn gives 0, which
        // zoomAt ignores.
        const int steps = delta / 120 != 0 ? delta / 120 : (delta > 0) - (delta < 0);
        wheeled_(event->position().toPoint(), steps);
        // Accepted without calling the base class, so the turn neither scrolls the view nor
        // reaches a parent.
        event->accept();
    }
    void resizeEvent(QResizeEvent* event) override {
        QChartView::resizeEvent(event);
        readout_->setGeometry(0, 1, width(), 16);
        const QSize size = corner_->sizeHint();
        corner_->setGeometry(width() - size.width() - 2, 0, size.width(), 16);
    }

  private:
    QLabel* readout_;
    QWidget* corner_;
    std::function<void(const QPoint&)> moved_;
    std::function<void(const QPoint&, int)> wheeled_;
};

QString number(double v) {
    // Up to 12 significant digits without trailing zeros: 1000 reads "1000", and 0.1 + 0.2 reads
    // "0.3".
    return QString::number(v, 'g', 12);
}

QList<QPointF> qtPoints(const std::vector<PlotPoint>& points) {
    QList<QPointF> list;
    list.reserve(qsizetype(points.size()));
    for (const PlotPoint& p : points)
        list.append({p.frequency, p.magnitude});
    return list;
}

QColor qtColour(Colour c) {
    return {c.red, c.green, c.blue};
}

QFont smallFont(QFont font) {
    font.setPixelSize(10);
    return font;
}

} // namespace

ResponsePlot::ResponsePlot(QWidget* parent) : QWidget(parent) {
    QChart* chart = makeChart();
    makeSeries(chart);
    makeOverlays(chart);
    layOut();
}

// The chart itself: no frame, the legend under it.
QChart* ResponsePlot::makeChart() {
    auto* chart = new QChart;
    chart->layout()->setContentsMargins(0, 0, 0, 0);
    chart->setMargins(QMargins(2, 16, 8, 0)); // the top band holds the readout
    chart->setBackgroundRoundness(0);
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->legend()->setFont(smallFont(font()));
    return chart;
}

// The two curves, the marker of the tracked row, and the axes they share.
void ResponsePlot::makeSeries(QChart* chart) {
    const QFont small = smallFont(font());
    fileSeries = new QLineSeries;
    fileSeries->setName(toQString(kFileCurveName));
    fileSeries->setPen(QPen(qtColour(kFileCurveColour), 1.5));
    // This curve gets its legend name in setPlot, as the name depends on the conversion.
    convertedSeries = new QLineSeries;
    convertedSeries->setPen(QPen(qtColour(kConvertedCurveColour), 1.5));
    marker = new QScatterSeries;
    marker->setMarkerSize(7);
    marker->setColor(qtColour(kMarkerColour));
    marker->setBorderColor(Qt::white);

    frequencyAxis = new QLogValueAxis;
    frequencyAxis->setBase(10);
    frequencyAxis->setLabelFormat(QStringLiteral("%g"));
    // Eight minor lines per decade fall on the whole multiples: 200, 300 and so on to 900 between
    // 100 and 1000.
    frequencyAxis->setMinorTickCount(8);
    frequencyAxis->setGridLineColor(qtColour(kDecadeColour));
    frequencyAxis->setMinorGridLineColor(qtColour(kGridColour));
    frequencyAxis->setTitleText(toQString(kFrequencyAxisTitle));
    magnitudeAxis = new QValueAxis;
    magnitudeAxis->setLabelFormat(QStringLiteral("%g"));
    magnitudeAxis->setGridLineColor(qtColour(kGridColour));
    magnitudeAxis->setTitleText(toQString(kMagnitudeAxisTitle));
    // Ticks placed by interval count from 0, so a step of 5 gives lines at -5, 0 and 5 wherever
    // the range begins.
    magnitudeAxis->setTickAnchor(0);
    for (QAbstractAxis* axis :
         {static_cast<QAbstractAxis*>(frequencyAxis), static_cast<QAbstractAxis*>(magnitudeAxis)}) {
        axis->setLabelsFont(small);
        axis->setTitleFont(small);
    }
    // Any other change of the axes is a zoom: the way back shows.
    const auto zoomed = [this] {
        if (!scaling_ && !plot_.points.file.empty()) resetView->show();
    };
    // resetView does not exist yet at this point; the test for file points in the handler keeps it
    // from being used before a plot is set.
    connect(frequencyAxis, &QLogValueAxis::rangeChanged, this, zoomed);
    connect(magnitudeAxis, &QValueAxis::rangeChanged, this, zoomed);
    chart->addAxis(frequencyAxis, Qt::AlignBottom);
    chart->addAxis(magnitudeAxis, Qt::AlignLeft);
    for (QXYSeries* series :
         {static_cast<QXYSeries*>(fileSeries), static_cast<QXYSeries*>(convertedSeries),
          static_cast<QXYSeries*>(marker)}) {
        // Axes and series must both belong to the chart before they can be attached to each other.
        chart->addSeries(series);
        series->attachAxis(frequencyAxis);
        series->attachAxis(magnitudeAxis);
    }
    // The legend has an entry for the marker only once its series is in the chart, so this has to
    // follow the loop.
    chart->legend()->markers(marker).value(0)->setVisible(false);
}

// The readout and the reset button over the chart, the view that tracks the
// mouse, the hint shown before the first conversion and the note under it.
void ResponsePlot::makeOverlays(QChart* chart) {
    const QFont small = smallFont(font());
    readout = new QLabel;
    readout->setObjectName(QStringLiteral("readout"));
    readout->setAlignment(Qt::AlignCenter);
    readout->setFont(small);
    resetView = new QToolButton;
    resetView->setObjectName(QStringLiteral("resetView"));
    resetView->setText(tr("reset view"));
    resetView->setToolTip(
        tr("Back to the first view: 20 Hz to 20 kHz and the dB range of the data in it"));
    resetView->setFont(small);
    resetView->setAutoRaise(true);
    // Hidden explicitly, so that showing the chart view later does not show the button along with
    // it.
    resetView->hide();
    connect(resetView, &QToolButton::clicked, this, &ResponsePlot::resetZoom);
    // Gives the empty chart its default ranges; it needs the axes from makeSeries.
    setAxes(PlotView{});
    chartView = new TrackingView(
        chart, readout, resetView, [this](const QPoint& pos) { track(pos); },
        [this](const QPoint& pos, int steps) { zoomAt(pos, steps); });
    chartView->setObjectName(QStringLiteral("chartView"));
    chartView->setRenderHint(QPainter::Antialiasing);
    chartView->setFrameShape(QFrame::NoFrame);
    chartView->hide();

    hint = new QLabel(toQString(kPlotHint));
    hint->setObjectName(QStringLiteral("hint"));
    hint->setAlignment(Qt::AlignCenter);
    hint->setWordWrap(true);

    note = new QLabel;
    note->setObjectName(QStringLiteral("note"));
    note->setWordWrap(true);
    note->setFont(small);
    note->hide();
    for (QLabel* label : {hint, note, readout})
        label->setTextFormat(Qt::PlainText);
}

void ResponsePlot::layOut() {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    // The hint and the chart have the same stretch, and setPlot shows just one of them, which then
    // fills the space above the note.
    layout->addWidget(hint, 1);
    layout->addWidget(chartView, 1);
    layout->addWidget(note);
}

void ResponsePlot::setConversion(const vxcf::Conversion& conversion) {
    setPlot(plotData(conversion));
}

void ResponsePlot::setPlot(const PlotData& plot) {
    plot_ = plot;
    pending_ = true;
    // While hidden, pending_ stays set and showEvent does the drawing. Several plots set in the
    // meantime cost one drawing, of the last.
    if (isVisible()) drawPoints();
    // The old text describes a row of the previous plot.
    readout->clear();
    convertedSeries->setName(toQString(plot_.legend));
    scaleAxes();
    note->setText(toQString(plot_.note));
    note->setVisible(!plot_.note.empty());
    hint->setVisible(!plot_.shown);
    chartView->setVisible(plot_.shown);
}

void ResponsePlot::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Without the flag each return to the page would redraw all points and, through scaleAxes,
    // lose the user's zoom.
    if (pending_) drawPoints();
}

void ResponsePlot::drawPoints() {
    pending_ = false;
    // The axes first and the old curves gone: the new ones are laid out once.
    marker->clear();
    fileSeries->clear();
    convertedSeries->clear();
    scaleAxes();
    // replace() hands over the whole list with one notification, where appending would send one
    // for each point.
    fileSeries->replace(qtPoints(plot_.points.file));
    convertedSeries->replace(qtPoints(plot_.points.converted));
}

void ResponsePlot::scaleAxes() {
    resetView->hide();
    // Without points the axes keep their last range.
    if (plot_.points.file.empty()) return;
    setAxes(plot_.view);
}

void ResponsePlot::setAxes(const PlotView& v) {
    // rangeChanged is emitted from inside setRange, so the flag has to cover both calls or the
    // reset button would appear on an unzoomed plot.
    scaling_ = true;
    frequencyAxis->setRange(v.fromHz, v.toHz);
    magnitudeAxis->setRange(v.fromDb, v.toDb);
    // A range too wide for a grid step keeps Qt's own ticks.
    magnitudeAxis->setTickType(v.dbStep > 0 ? QValueAxis::TicksDynamic : QValueAxis::TicksFixed);
    if (v.dbStep > 0) magnitudeAxis->setTickInterval(v.dbStep);
    scaling_ = false;
}

void ResponsePlot::zoomAt(const QPoint& viewportPos, int steps) {
    if (steps == 0 || plot_.points.file.empty()) return;
    QChart* chart = chartView->chart();
    const QRectF area = chart->plotArea();
    // From viewport to scene to chart coordinates, the system plotArea() uses. A position in the
    // margins is then clamped to the nearest edge of the plot area, which becomes the fixed point
    // of the zoom.
    const QPointF at = chart->mapFromScene(chartView->mapToScene(viewportPos));
    // The point under the mouse stays where it is.
    const QPointF c(std::clamp(at.x(), area.left(), area.right()),
                    std::clamp(at.y(), area.top(), area.bottom()));
    // One step in gives 1.25, one step out 0.8; the limit of 8 steps caps a single turn at about a
    // factor of 6. With the area from 0 to 500 and the mouse at 100, one step in selects 20 to
    // 420: the mouse is a fifth of the way across before and after. A factor below 1 makes the
    // rectangle larger than the area, which zooms out.
    const double factor = std::pow(1.25, std::clamp(steps, -8, 8));
    chart->zoomIn(QRectF(c.x() - (c.x() - area.left()) / factor,
                         c.y() - (c.y() - area.top()) / factor, area.width() / factor,
                         area.height() / factor));
}

void ResponsePlot::resetZoom() {
    scaleAxes();
}

void ResponsePlot::track(const QPoint& viewportPos) {
    QChart* chart = chartView->chart();
    // The curves share both axes, so the file's series serves to convert the position for either.
    const QPointF value =
        chart->mapToValue(chart->mapFromScene(chartView->mapToScene(viewportPos)), fileSeries);
    const std::ptrdiff_t i = nearestPoint(plot_.points.file, value.x());
    if (i < 0) return;
    const PlotPoint& f = plot_.points.file[std::size_t(i)];
    // The same index is used in both lists, so converted must hold a point for each file point, in
    // the same order.
    const PlotPoint& c = plot_.points.converted[std::size_t(i)];
    const QPointF file(f.frequency, f.magnitude);
    const QPointF converted(c.frequency, c.magnitude);
    readout->setText(tr("%1 Hz   file %2 dB   converted %3 dB")
                         .arg(number(file.x()), number(file.y()), number(converted.y())));
    // Replaces the pair from the previous move, so one row is marked at a time.
    marker->replace(QList<QPointF>{file, converted});
}

} // namespace vorlant
