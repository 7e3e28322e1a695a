#include "app/placement.h"

#include <algorithm>

namespace vorlant {
namespace {

// Keeps [pos, pos + length) inside [first, first + span); the start wins when it cannot fit.
int keepInside(int pos, int length, int first, int span) {
    return std::max(first, std::min(pos, first + span - length));
}

} // namespace

QPoint windowPosition(QSize screen, QRect available, QSize frame) {
    const int top = screen.height() / 3 - kClientHeight / 2 + 20;
    const int left = screen.width() / 2 - kClientWidth / 2;
    return {keepInside(left, frame.width(), available.left(), available.width()),
            keepInside(top, frame.height(), available.top(), available.height())};
}

} // namespace vorlant
