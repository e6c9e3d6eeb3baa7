#include "view3d/sceneaccessible.h"

#include <QWidget>

namespace {

QAccessibleInterface *SceneFactory(const QString &, QObject *object)
{
    auto *widget = qobject_cast<QWidget *>(object);
    if (widget && dynamic_cast<AccessibleSceneSource *>(widget))
        return new AccessibleScene(widget);
    return nullptr;
}

}  // namespace

void InstallSceneAccessibility()
{
    static const bool installed = (QAccessible::installFactory(SceneFactory), true);
    (void)installed;
}

void AnnounceCurrentObject(QWidget *scene)
{
    auto *iface = dynamic_cast<AccessibleScene *>(QAccessible::queryAccessibleInterface(scene));
    if (!iface)
        return;
    QAccessibleInterface *object = iface->CurrentObject();
    for (QAccessible::Event kind : {QAccessible::NameChanged, QAccessible::DescriptionChanged}) {
        QAccessibleEvent event(object, kind);
        QAccessible::updateAccessibility(&event);
    }
    QAccessible::State changed;
    changed.selected = true;
    QAccessibleStateChangeEvent state(object, changed);
    QAccessible::updateAccessibility(&state);
    if (scene->hasFocus()) {
        QAccessibleEvent focus(object, QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    }
}

AccessibleScene::AccessibleScene(QWidget *scene)
    : QAccessibleWidget(scene, QAccessible::List), current_(new AccessibleSceneObject(this))
{
    QAccessible::registerAccessibleInterface(current_);
}

AccessibleScene::~AccessibleScene() { QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(current_)); }

std::optional<SpokenObject> AccessibleScene::Current() const
{
    return dynamic_cast<const AccessibleSceneSource *>(widget())->CurrentSpokenObject();
}

int AccessibleScene::childCount() const { return Current() ? 1 : 0; }

QAccessibleInterface *AccessibleScene::child(int index) const
{
    return index == 0 && Current() ? current_ : nullptr;
}

int AccessibleScene::indexOfChild(const QAccessibleInterface *child) const
{
    return child == current_ && Current() ? 0 : -1;
}

QAccessibleInterface *AccessibleScene::focusChild() const
{
    return widget()->hasFocus() && Current() ? current_ : nullptr;
}

QAccessibleInterface *AccessibleScene::childAt(int x, int y) const
{
    return Current() && rect().contains(x, y) ? current_ : nullptr;
}

bool AccessibleSceneObject::isValid() const { return scene_->isValid(); }

QWindow *AccessibleSceneObject::window() const { return scene_->window(); }

QString AccessibleSceneObject::text(QAccessible::Text t) const
{
    const std::optional<SpokenObject> current = scene_->Current();
    if (!current)
        return {};
    switch (t) {
    case QAccessible::Name: return current->name;
    case QAccessible::Description: return current->description;
    default: return {};
    }
}

QAccessible::State AccessibleSceneObject::state() const
{
    QAccessible::State state;
    const std::optional<SpokenObject> current = scene_->Current();
    state.invisible = !current;
    state.focusable = state.selectable = true;
    state.focused = scene_->SceneHasFocus() && current;
    state.selected = current && current->marked;
    return state;
}
