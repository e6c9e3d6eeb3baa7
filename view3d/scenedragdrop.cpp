// The scene with the desktop's other programs: the current object drags
// out as files, and files dropped on the scene go into the listed
// directory.
#include "view3d/sceneinput.h"

#include "view3d/sceneview.h"

#include "model/draggedobjects.h"
#include "platform/filelist.h"

#include <QDropEvent>
#include <QMimeData>
#include <QWidget>

bool SceneInput::PressHoldsCurrentObject()
{
    return navigator_.Depth() > 0 && navigator_.HasCurrent() && !navigator_.ParentCurrent() &&
           EntryUnderPointer() == navigator_.CurrentIndex();
}

void SceneInput::DragCurrentObject()
{
    scene_.pointer.leftButtonDown = false;
    scene_.pointer.lookDragActive = false;
    std::vector<std::string> paths = DraggedObjects(navigator_, navigator_.CurrentIndex());
    if (!paths.empty())
        platform::DragFiles(area_, paths);
}

// Drops arrive at the widget holding the scene window.
bool SceneView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != area_)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::DragEnter: {
        auto *enter = static_cast<QDragEnterEvent *>(event);
        if (enter->mimeData()->hasUrls() ||
            enter->mimeData()->hasFormat(QStringLiteral("x-special/gnome-copied-files")))
            enter->acceptProposedAction();
        return true;
    }
    case QEvent::DragMove:
        static_cast<QDragMoveEvent *>(event)->acceptProposedAction();
        return true;
    case QEvent::Drop: {
        auto *drop = static_cast<QDropEvent *>(event);
        drop->acceptProposedAction();
        emit objectsDropped(*drop->mimeData(), drop->modifiers() & Qt::ShiftModifier);
        return true;
    }
    default:
        return QObject::eventFilter(watched, event);
    }
}
