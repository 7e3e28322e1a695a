#pragma once
#include <QFont>

#include "behaviour/window_design.h"

namespace vorlant {

// Registers metric-compatible stand-ins for the window's fonts, used where
// the originals are not installed.
void installFontSubstitutes();

// The design's font: an empty family or a size of 0 takes the window's base
// font (kBaseFontFamily, kBaseFontPixels), as every control without a font
// of its own does.
QFont windowFont(const FontSpec& design = {});

} // namespace vorlant
