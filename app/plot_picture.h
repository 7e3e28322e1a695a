#pragma once
#include <QSize>
#include <QString>

namespace vorlant {

class ResponsePlot;

// Saves the plot as a picture, SVG when the path ends in ".svg" (any case)
// and PNG otherwise, at `size` in logical pixels (a PNG has twice as many).
// The plot is resized to `size` and laid out off screen first; the file is
// replaced only once the picture is complete. Returns what went wrong, or
// the empty text.
QString savePicture(ResponsePlot& plot, const QString& path, const QSize& size);

} // namespace vorlant
