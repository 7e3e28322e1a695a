#pragma once
#include <QPoint>
#include <QRect>
#include <QSize>

#include "behaviour/window_design.h"

namespace vorlant {

// The window frame's top-left corner (behaviour/placement.h) in Qt's terms.
QPoint windowPosition(QSize screen, QRect available, QSize frame);

} // namespace vorlant
