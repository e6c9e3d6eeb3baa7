#include "view3d/subsurfacerecovery.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWindow>

SubsurfaceRecovery::SubsurfaceRecovery(QWindow &child) : QObject(&child), child_(child)
{
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        child_.installEventFilter(this);
}

bool SubsurfaceRecovery::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == &child_ && event->type() == QEvent::Show)
        ChildShown();
    else if (watched == parent_ && event->type() == QEvent::Expose)
        ParentExposed();
    return QObject::eventFilter(watched, event);
}

// The child's show event comes before its platform window is shown, so the
// parent's state now is the one the plugin sees.
void SubsurfaceRecovery::ChildShown()
{
    QWindow *parent = child_.parent();
    if (parent != parent_) {
        if (parent_)
            parent_->removeEventFilter(this);
        parent_ = parent;
        if (parent_)
            parent_->installEventFilter(this);
    }
    shownBeforeParent_ = parent_ && !parent_->isVisible();
}

// The filter sees the exposure before the parent paints, so the child's new
// sub-surface comes with the parent's next picture.
void SubsurfaceRecovery::ParentExposed()
{
    if (!shownBeforeParent_ || !parent_->isExposed() || !child_.isVisible())
        return;
    shownBeforeParent_ = false;
    if (child_.isExposed())
        return;
    child_.setVisible(false);
    child_.setVisible(true);
}
