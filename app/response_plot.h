#pragma once
// The response of a conversion over frequency: the file's magnitudes and the
// converted ones on a logarithmic frequency axis, drawn from the rows the
// conversion recorded. The window's PLOT page shows it; vorlantxcf-plot
// saves the same widget as a picture.
#include <vector>

#include <QList>
#include <QPointF>
#include <QString>
#include <QWidget>

class QChartView;
class QToolButton;
class QLabel;
class QLineSeries;
class QLogValueAxis;
class QScatterSeries;
class QValueAxis;

namespace vxcf {
struct Conversion;
struct RowValues;
} // namespace vxcf

namespace vorlant {

// The points of the two curves, in row order. A logarithmic axis cannot show
// a frequency of zero or below: such rows are counted, not drawn.
struct PlotPoints {
    QList<QPointF> file;      // (frequency, magnitude in the file)
    QList<QPointF> converted; // (frequency, magnitude as written)
    qsizetype leftOut = 0;
};
PlotPoints plotPoints(const std::vector<vxcf::RowValues>& rows);

// The part of the plane a plot shows at first: the audible band, 20 Hz to
// 20 kHz, and the dB range of the points inside it with a margin. Without
// points in that band, whole decades around all points and their dB range.
struct PlotView {
    double fromHz = 20, toHz = 20000;
    double fromDb = -10, toDb = 10;
};
inline constexpr double kAudibleFromHz = 20, kAudibleToHz = 20000;
PlotView defaultView(const PlotPoints& points);

// The point whose frequency lies nearest to `frequency` on a logarithmic
// scale, the first of equals; -1 when there are none.
qsizetype nearestPoint(const QList<QPointF>& points, double frequency);

class ResponsePlot : public QWidget {
    Q_OBJECT
  public:
    explicit ResponsePlot(QWidget* parent = nullptr);

    // Takes the rows of a finished conversion; the legend names the
    // corrections with the texts of its summary. The curves are drawn once
    // the plot is shown: drawing many rows takes a while.
    void setConversion(const vxcf::Conversion& conversion);

    // Shows the frequency and both values of the row nearest to a point of
    // the chart view's viewport.
    void track(const QPoint& viewportPos);

    // Zooms in (steps above 0) or out around a point of the chart view's
    // viewport, as the mouse wheel does; a rubber band zooms into a rectangle.
    void zoomAt(const QPoint& viewportPos, int steps);
    // Back to the default view; `resetView` shows only while zoomed.
    void resetZoom();

    QLabel* hint = nullptr; // shown instead of the chart until the first conversion
    QChartView* chartView = nullptr;
    QLineSeries* fileSeries = nullptr;
    QLineSeries* convertedSeries = nullptr;
    QScatterSeries* marker = nullptr; // the tracked row on both curves
    QLogValueAxis* frequencyAxis = nullptr;
    QValueAxis* magnitudeAxis = nullptr;
    QLabel* readout = nullptr; // the tracked row, over the chart
    QLabel* note = nullptr;    // rows left out of the picture
    QToolButton* resetView = nullptr;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void drawPoints();
    void scaleAxes();

    PlotPoints points_;
    bool pending_ = false; // points_ not drawn yet
    bool scaling_ = false; // the axes are being set to the default view
};

} // namespace vorlant
