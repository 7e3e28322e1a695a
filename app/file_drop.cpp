// Opening a file by dropping it on the window: what the behaviour takes of
// the dropped files (givenXcfFile) runs the load step, exactly as choosing
// it in the open dialog does; any other drop is refused.
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QTimer>
#include <QUrl>

#include "app/qt_text.h"
#include "app/vorlantcfc.h"
#include "behaviour/window_behaviour.h"

namespace {

// The file of a drag that the window opens, or the empty text. A file that
// is not local counts, as a path that names nothing.
QString droppedXcfFile(const QMimeData* data) {
    if (!data || !data->hasUrls()) return {};
    std::vector<std::string> paths;
    for (const QUrl& url : data->urls())
        paths.push_back(url.isLocalFile() ? url.toLocalFile().toStdString() : std::string());
    return vorlant::toQString(vorlant::givenXcfFile(paths));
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
    QTimer::singleShot(0, this, [this, path] { openGivenFiles({path}); });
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
