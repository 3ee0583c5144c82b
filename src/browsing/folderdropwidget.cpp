/*
 * Turns a drag of local files or folders into a signal with a path. dragEnterEvent accepts the
 * drag if at least one URL names an existing local file or folder, and dropEvent then walks the
 * URLs again to pick the one to report.
 */
#include "browsing/folderdropwidget.h"

#include "browsing/browsinglog.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>

FolderDropWidget::FolderDropWidget(QWidget *parent)
    : QWidget(parent)
{
    setAcceptDrops(true);
}

void FolderDropWidget::dragEnterEvent(QDragEnterEvent *event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    for (const QUrl &url : urls) {
        const QFileInfo info(url.toLocalFile());
        if (!url.toLocalFile().isEmpty() && (info.isDir() || info.isFile())) {
            event->acceptProposedAction();
            return;
        }
    }
    event->ignore();
}

void FolderDropWidget::dropEvent(QDropEvent *event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    // The first usable URL ends the loop, so dropping three files reports just the first in the
    // list; URLs without a local path are passed over.
    for (const QUrl &url : urls) {
        const QString path = url.toLocalFile();
        const QFileInfo info(path);
        if (!path.isEmpty() && info.isDir()) {
            qCDebug(lcBrowsing) << "拖拽的文件夹路径：" << path;
            emit folderDropped(path);
            event->acceptProposedAction();
            return;
        }
        if (info.isFile()) {
            qCDebug(lcBrowsing) << "拖拽的文件：" << path;
            emit fileDropped(path);
            event->acceptProposedAction();
            return;
        }
    }
    event->ignore();
}
