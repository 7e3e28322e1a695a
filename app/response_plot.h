#pragma once
// The response of a conversion over frequency: the file's magnitudes and the
// converted ones on a logarithmic frequency axis, drawn from the rows the
// conversion recorded. The window's PLOT page shows it; vorlantxcf-plot
// saves the same widget as a picture.
#include <QWidget>

#include "behaviour/plot_data.h"

class QChart;
class QChartView;
class QToolButton;
class QLabel;
class QLineSeries;
class QLogValueAxis;
class QScatterSeries;
class QValueAxis;

namespace vxcf {
struct Conversion;
} // namespace vxcf

namespace vorlant {

class ResponsePlot : public QWidget {
    Q_OBJECT
  public:
    explicit ResponsePlot(QWidget* parent = nullptr);

    // Takes the plot of a finished conversion (behaviour/plot_data.h); the
    // legend names its corrections. The curves are drawn once the plot is
    // shown: drawing many rows takes a while.
    void setPlot(const PlotData& plot);
    void setConversion(const vxcf::Conversion& conversion); // its plotData()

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
    // The steps of construction.
    QChart* makeChart();
    void makeSeries(QChart* chart);
    void makeOverlays(QChart* chart);
    void layOut();

    void drawPoints();
    void scaleAxes(); // to the plot's view, once there are points
    void setAxes(const PlotView& view);

    PlotData plot_;
    bool pending_ = false; // points_ not drawn yet
    bool scaling_ = false; // the axes are being set to the default view
};

} // namespace vorlant
