#pragma once
// Small helpers of the layout builder.
#include <QColor>
#include <QRect>
#include <QString>

class QFont;
class QLabel;
class QWidget;

namespace vorlant {

// A label showing `text` as plain text (never as markup) at `bounds`.
QLabel* addLabel(QWidget* parent, const QRect& bounds, const QString& text,
                 const QString& name = {});

void setTextColor(QWidget* widget, const QColor& color);

// Places `widget` at `bounds`, names it and returns it.
template <class W> W* placed(W* widget, const QRect& bounds, const QString& name) {
    widget->setGeometry(bounds);
    widget->setObjectName(name);
    return widget;
}

} // namespace vorlant
