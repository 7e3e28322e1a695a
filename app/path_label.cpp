/*
 * Paints the label's own text on every paint, shortened to the width the contents have at that
 * moment, so no shortened copy is stored.
 */
#include "app/path_label.h"

#include <QPainter>

namespace vorlant {

QString PathLabel::shownText() const {
    return fontMetrics().elidedText(text(), Qt::ElideMiddle, contentsRect().width());
}

void PathLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    painter.drawText(contentsRect(), int(alignment()), shownText());
}

} // namespace vorlant
