#pragma once
// What the response plot draws: the file's magnitudes and the converted
// ones over frequency, on a logarithmic frequency axis, and the part of the
// plane it shows at first. Computed from the rows a conversion recorded.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "behaviour/window_design.h"

namespace vxcf {
struct Conversion;
struct RowValues;
} // namespace vxcf

namespace vorlant {

struct PlotPoint {
    double frequency = 0; // Hz
    double magnitude = 0; // dB
};

// The points of the two curves, in row order. A logarithmic axis cannot show
// a frequency of zero or below: such rows are counted, not drawn.
struct PlotPoints {
    std::vector<PlotPoint> file;      // magnitude as in the file
    std::vector<PlotPoint> converted; // magnitude as written
    std::size_t leftOut = 0;
};
PlotPoints plotPoints(const std::vector<vxcf::RowValues>& rows);

// The audible band, which a plot shows at first, in Hz.
inline constexpr double kAudibleFromHz = 20, kAudibleToHz = 20000;

// The part of the plane a plot shows at first: the audible band and the dB
// range of the points inside it with a margin. Without points in that band,
// whole decades around all points and their dB range. The dB range is
// widened to whole steps of its grid, 1, 2 or 5 times a power of ten that
// cut it into at most 8 parts; the frequency grid is the decades and their
// multiples.
struct PlotView {
    double fromHz = kAudibleFromHz, toHz = kAudibleToHz;
    double fromDb = -10, toDb = 10;
    double dbStep = 5; // dB between grid lines; 0 for a range too wide for any
};
PlotView defaultView(const PlotPoints& points);

// The plot's look, in every face that draws it.
inline constexpr Colour kFileCurveColour{0x5b, 0x8d, 0xc9};      // the logo's blue
inline constexpr Colour kConvertedCurveColour{0xe0, 0x8a, 0x1e}; // the logo's orange
inline constexpr Colour kMarkerColour{0x1d, 0x3f, 0x6e};         // the tracked row
inline constexpr Colour kGridColour{0xe0, 0xe0, 0xe0};
inline constexpr Colour kDecadeColour{0xb0, 0xb0, 0xb0}; // grid lines at 10^n Hz
inline constexpr std::string_view kFileCurveName = "XCF file";
inline constexpr std::string_view kFrequencyAxisTitle = "Hz";
inline constexpr std::string_view kMagnitudeAxisTitle = "dB";
// Shown instead of the plot until the first saved conversion.
inline constexpr std::string_view kPlotHint =
    "The response of the file and of the converted result appears here after CONVERT + SAVE.";

// The point whose frequency lies nearest to `frequency` on a logarithmic
// scale, the first of equals; -1 when there are none.
std::ptrdiff_t nearestPoint(const std::vector<PlotPoint>& points, double frequency);

// Everything a face needs to draw the last saved conversion.
struct PlotData {
    bool shown = false; // a conversion has been saved; until then the plot shows a hint
    PlotPoints points;
    PlotView view;
    std::size_t rows = 0; // data rows the conversion wrote
    std::string
        legend; // the converted curve's name, with its corrections; the file's is kFileCurveName
    std::string note; // rows left out, or no rows at all; "" when nothing to say
    std::uint64_t revision = 0;
};
PlotData plotData(const vxcf::Conversion& conversion);
// Its legend and note, for a face that draws the rows itself (the web page).
std::string plotLegend(const vxcf::Conversion& conversion);
std::string plotNote(std::size_t leftOut, std::size_t rows);

} // namespace vorlant
