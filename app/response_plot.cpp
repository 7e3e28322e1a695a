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

constexpr double kMax = std::numeric_limits<double>::max();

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
        corner_->setParent(this);
        setMouseTracking(true);
        viewport()->setMouseTracking(true);
        setRubberBand(QChartView::RectangleRubberBand);
    }

  protected:
    void mouseMoveEvent(QMouseEvent* event) override {
        moved_(event->position().toPoint());
        QChartView::mouseMoveEvent(event);
    }
    void wheelEvent(QWheelEvent* event) override {
        const int delta = event->angleDelta().y();
        const int steps = delta / 120 != 0 ? delta / 120 : (delta > 0) - (delta < 0);
        wheeled_(event->position().toPoint(), steps);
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

// The whole decades around [lo, hi] (lo above 0), so that the grid lines of
// the logarithmic axis fall on its ends; within the range of doubles.
std::pair<double, double> decades(double lo, double hi) {
    double a = std::pow(10.0, std::floor(std::log10(lo)));
    double b = std::pow(10.0, std::ceil(std::log10(hi)));
    if (!(a > 0)) a = lo;
    if (!std::isfinite(b)) b = hi;
    if (!(b > a)) {
        if (a <= kMax / 10) {
            b = a * 10;
        } else {
            b = a;
            a /= 10;
        }
    }
    return {a, b};
}

QString number(double v) {
    return QString::number(v, 'g', 12);
}

QString noteText(qsizetype leftOut, std::size_t rows) {
    if (rows == 0) return ResponsePlot::tr("The conversion wrote no data rows.");
    if (leftOut == 0) return {};
    if (leftOut == 1)
        return ResponsePlot::tr("1 row at 0 Hz or below is left out of the picture (a logarithmic "
                                "axis cannot show it); the file keeps it.");
    return ResponsePlot::tr("%1 rows at 0 Hz or below are left out of the picture (a logarithmic "
                            "axis cannot show them); the file keeps them.")
        .arg(leftOut);
}

} // namespace

PlotPoints plotPoints(const std::vector<vxcf::RowValues>& rows) {
    PlotPoints p;
    p.file.reserve(qsizetype(rows.size()));
    p.converted.reserve(qsizetype(rows.size()));
    for (const vxcf::RowValues& row : rows) {
        if (!(row.frequency > 0)) {
            ++p.leftOut;
            continue;
        }
        p.file.append({row.frequency, row.magnitude});
        p.converted.append({row.frequency, row.converted});
    }
    return p;
}

PlotView defaultView(const PlotPoints& points) {
    PlotView v;
    const auto range = [&](bool audibleOnly, double& fLo, double& fHi, double& mLo, double& mHi) {
        fLo = kMax, fHi = 0, mLo = kMax, mHi = -kMax;
        for (const QList<QPointF>* curve : {&points.file, &points.converted}) {
            for (const QPointF& p : *curve) {
                if (audibleOnly && !(kAudibleFromHz <= p.x() && p.x() <= kAudibleToHz)) continue;
                fLo = std::min(fLo, p.x());
                fHi = std::max(fHi, p.x());
                mLo = std::min(mLo, p.y());
                mHi = std::max(mHi, p.y());
            }
        }
        return fHi > 0;
    };
    double fLo, fHi, mLo, mHi;
    if (!range(true, fLo, fHi, mLo, mHi)) {
        if (!range(false, fLo, fHi, mLo, mHi)) return v;
        std::tie(v.fromHz, v.toHz) = decades(fLo, fHi);
    }
    // A margin of a twentieth of the span, at least half a dB, within the doubles.
    const double margin = std::max(0.5, mHi / 20 - mLo / 20);
    v.fromDb = std::max(-kMax, mLo - margin);
    v.toDb = std::min(kMax, mHi + margin);
    return v;
}

qsizetype nearestPoint(const QList<QPointF>& points, double frequency) {
    const double target = std::log10(std::max(frequency, std::numeric_limits<double>::min()));
    qsizetype best = -1;
    double bestDistance = std::numeric_limits<double>::infinity();
    for (qsizetype i = 0; i < points.size(); ++i) {
        const double distance = std::abs(std::log10(points[i].x()) - target);
        if (distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return best;
}

ResponsePlot::ResponsePlot(QWidget* parent) : QWidget(parent) {
    QFont small = font();
    small.setPixelSize(10);

    auto* chart = new QChart;
    chart->layout()->setContentsMargins(0, 0, 0, 0);
    chart->setMargins(QMargins(2, 16, 8, 0)); // the top band holds the readout
    chart->setBackgroundRoundness(0);
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->legend()->setFont(small);

    fileSeries = new QLineSeries;
    fileSeries->setName(tr("XCF file"));
    fileSeries->setPen(QPen(QColor(0x5b, 0x8d, 0xc9), 1.5));
    convertedSeries = new QLineSeries;
    convertedSeries->setName(tr("converted"));
    convertedSeries->setPen(QPen(QColor(0xe0, 0x8a, 0x1e), 1.5));
    marker = new QScatterSeries;
    marker->setMarkerSize(7);
    marker->setColor(QColor(0x1d, 0x3f, 0x6e));
    marker->setBorderColor(Qt::white);

    frequencyAxis = new QLogValueAxis;
    frequencyAxis->setBase(10);
    frequencyAxis->setLabelFormat(QStringLiteral("%g"));
    frequencyAxis->setMinorTickCount(8);
    frequencyAxis->setMinorGridLineColor(QColor(0xe8, 0xe8, 0xe8));
    frequencyAxis->setTitleText(QStringLiteral("Hz"));
    frequencyAxis->setRange(kAudibleFromHz, kAudibleToHz);
    magnitudeAxis = new QValueAxis;
    magnitudeAxis->setLabelFormat(QStringLiteral("%g"));
    magnitudeAxis->setTitleText(QStringLiteral("dB"));
    magnitudeAxis->setRange(-10, 10);
    for (QAbstractAxis* axis :
         {static_cast<QAbstractAxis*>(frequencyAxis), static_cast<QAbstractAxis*>(magnitudeAxis)}) {
        axis->setLabelsFont(small);
        axis->setTitleFont(small);
    }
    // Any other change of the axes is a zoom: the way back shows.
    const auto zoomed = [this] {
        if (!scaling_ && !points_.file.isEmpty()) resetView->show();
    };
    connect(frequencyAxis, &QLogValueAxis::rangeChanged, this, zoomed);
    connect(magnitudeAxis, &QValueAxis::rangeChanged, this, zoomed);
    chart->addAxis(frequencyAxis, Qt::AlignBottom);
    chart->addAxis(magnitudeAxis, Qt::AlignLeft);
    for (QXYSeries* series :
         {static_cast<QXYSeries*>(fileSeries), static_cast<QXYSeries*>(convertedSeries),
          static_cast<QXYSeries*>(marker)}) {
        chart->addSeries(series);
        series->attachAxis(frequencyAxis);
        series->attachAxis(magnitudeAxis);
    }
    chart->legend()->markers(marker).value(0)->setVisible(false);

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
    resetView->hide();
    connect(resetView, &QToolButton::clicked, this, &ResponsePlot::resetZoom);
    chartView = new TrackingView(
        chart, readout, resetView, [this](const QPoint& pos) { track(pos); },
        [this](const QPoint& pos, int steps) { zoomAt(pos, steps); });
    chartView->setObjectName(QStringLiteral("chartView"));
    chartView->setRenderHint(QPainter::Antialiasing);
    chartView->setFrameShape(QFrame::NoFrame);
    chartView->hide();

    hint = new QLabel(tr("The response of the file and of the converted result appears here "
                         "after CONVERT + SAVE."));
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

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(hint, 1);
    layout->addWidget(chartView, 1);
    layout->addWidget(note);
}

void ResponsePlot::setConversion(const vxcf::Conversion& conversion) {
    points_ = plotPoints(conversion.rowValues);
    pending_ = true;
    if (isVisible()) drawPoints();
    readout->clear();
    const vxcf::Summary& s = conversion.summary;
    convertedSeries->setName(
        tr("converted: %1, %2, %3")
            .arg(toQString(s.fieldType), toQString(s.protector), toQString(s.phantomPower)));
    scaleAxes();

    const QString text = noteText(points_.leftOut, conversion.rowValues.size());
    note->setText(text);
    note->setVisible(!text.isEmpty());
    hint->hide();
    chartView->show();
}

void ResponsePlot::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (pending_) drawPoints();
}

void ResponsePlot::drawPoints() {
    pending_ = false;
    // The axes first and the old curves gone: the new ones are laid out once.
    marker->clear();
    fileSeries->clear();
    convertedSeries->clear();
    scaleAxes();
    fileSeries->replace(points_.file);
    convertedSeries->replace(points_.converted);
}

void ResponsePlot::scaleAxes() {
    resetView->hide();
    if (points_.file.isEmpty()) return;
    const PlotView v = defaultView(points_);
    scaling_ = true;
    frequencyAxis->setRange(v.fromHz, v.toHz);
    magnitudeAxis->setRange(v.fromDb, v.toDb);
    if (v.toDb - v.fromDb < 1e6) magnitudeAxis->applyNiceNumbers();
    scaling_ = false;
}

void ResponsePlot::zoomAt(const QPoint& viewportPos, int steps) {
    if (steps == 0 || points_.file.isEmpty()) return;
    QChart* chart = chartView->chart();
    const QRectF area = chart->plotArea();
    const QPointF at = chart->mapFromScene(chartView->mapToScene(viewportPos));
    // The point under the mouse stays where it is.
    const QPointF c(std::clamp(at.x(), area.left(), area.right()),
                    std::clamp(at.y(), area.top(), area.bottom()));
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
    const QPointF value =
        chart->mapToValue(chart->mapFromScene(chartView->mapToScene(viewportPos)), fileSeries);
    const qsizetype i = nearestPoint(points_.file, value.x());
    if (i < 0) return;
    const QPointF file = points_.file[i];
    const QPointF converted = points_.converted[i];
    readout->setText(tr("%1 Hz   file %2 dB   converted %3 dB")
                         .arg(number(file.x()), number(file.y()), number(converted.y())));
    marker->replace(QList<QPointF>{file, converted});
}

} // namespace vorlant
