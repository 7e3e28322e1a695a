#pragma once
#include <QPoint>
#include <QRect>
#include <QSize>

namespace vorlant {

inline constexpr int kClientWidth = 560;
inline constexpr int kClientHeight = 691;

// Top-left corner of the window frame: a third down and centred across the
// screen, then moved inside the available area so the title bar can always
// be reached (a low screen would otherwise put it above the top edge).
QPoint windowPosition(QSize screen, QRect available, QSize frame);

} // namespace vorlant
