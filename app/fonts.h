#pragma once
#include <QFont>
#include <QString>

namespace vorlant {

// Registers metric-compatible stand-ins for the window's fonts, used where
// the originals are not installed.
void installFontSubstitutes();

// A font of `family` at `pixels` px; an empty family or a size of 0 takes
// the window's base font (Arial, 12 px), used by every control without a
// font of its own.
QFont windowFont(const QString& family = {}, int pixels = 0, bool bold = false,
                 bool italic = false);

} // namespace vorlant
