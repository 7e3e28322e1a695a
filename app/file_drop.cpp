// Opening a file by dropping it on the window: one .xcf file runs the load
// step with it, exactly as choosing it in the open dialog does; any other
// drop is refused.
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QTimer>
#include <QUrl>

#include "app/file_drop.h"
#include "app/vorlantcfc.h"
#include "behaviour/window_behaviour.h"

bool vorlant::isXcfFile(const QString& path) {
    return isXcfFile(path.toStdString());
}

namespace {

// The one local .xcf file a drag carries, or the empty text.
QString droppedXcfFile(const QMimeData* data) {
    if (!data || !data->hasUrls()) return {};
    const QList<QUrl> urls = data->urls();
    if (urls.size() != 1 || !urls.front().isLocalFile()) return {};
    const QString path = urls.front().toLocalFile();
    return vorlant::isXcfFile(path) ? path : QString();
}

} // namespace

void TOutputFileFormat::acceptFileDrops() {
    setAcceptDrops(true);
    for (QWidget* child : findChildren<QWidget*>())
        if (child->acceptDrops()) child->installEventFilter(this);
}

void TOutputFileFormat::dragEnterEvent(QDragEnterEvent* event) {
    if (!droppedXcfFile(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void TOutputFileFormat::dropEvent(QDropEvent* event) {
    const QString path = droppedXcfFile(event->mimeData());
    if (path.isEmpty()) return;
    event->acceptProposedAction();
    // Loading may ask questions: the drag source is let go first.
    QTimer::singleShot(0, this, [this, path] { openSourceFile(path); });
}

bool TOutputFileFormat::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        if (droppedXcfFile(drop->mimeData()).isEmpty()) break;
        if (event->type() == QEvent::Drop)
            dropEvent(drop);
        else
            drop->acceptProposedAction();
        return true;
    }
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}
