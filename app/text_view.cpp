#include "app/text_view.h"

#include <QKeyEvent>

namespace vorlant {

void TextView::keyPressEvent(QKeyEvent* event) {
    const bool isReturn = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (isReturn && !wantReturns_) {
        event->ignore(); // lets a default button of the window see it
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

} // namespace vorlant
