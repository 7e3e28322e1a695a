#include "app/result_warnings.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>

namespace vorlant {

void styleWarningsMark(QPushButton* mark) {
    mark->setStyleSheet(QStringLiteral(
        "QPushButton { background: #ffe08a; border: 1px solid #d9a400; font-weight: bold; }"));
    mark->setToolTip(mark->accessibleDescription());
    mark->setFocusPolicy(Qt::NoFocus);
}

QScrollArea* warningsArea(QLabel* list) {
    list->setWordWrap(true);
    list->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // A few lines high; a long list scrolls rather than squeezing the chart.
    auto* scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("warningsArea"));
    scroll->setWidget(list);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setMaximumHeight(74);
    scroll->hide();
    return scroll;
}

void setWarningsShown(QLabel* list, bool shown) {
    for (QWidget* up = list->parentWidget(); up; up = up->parentWidget()) {
        if (auto* area = qobject_cast<QScrollArea*>(up)) {
            area->setVisible(shown);
            return;
        }
    }
}

} // namespace vorlant
