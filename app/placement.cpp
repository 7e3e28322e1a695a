/*
 * Unpacks Qt's screen, area and frame sizes into plain integers for the overload that computes the
 * position, then wraps its answer as a QPoint.
 */
#include "app/placement.h"

#include "behaviour/placement.h"

namespace vorlant {

QPoint windowPosition(QSize screen, QRect available, QSize frame) {
    const Position p =
        windowPosition(screen.width(), screen.height(),
                       {available.left(), available.top(), available.width(), available.height()},
                       frame.width(), frame.height());
    return {p.left, p.top};
}

} // namespace vorlant
