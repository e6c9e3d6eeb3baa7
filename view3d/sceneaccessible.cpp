#include "view3d/sceneaccessible.h"

#include <QApplication>
#include <QWidget>
#include <map>

namespace {

std::map<const QObject *, const AccessibleSceneSource *> &ExposedScenes()
{
    static std::map<const QObject *, const AccessibleSceneSource *> scenes;
    return scenes;
}

QAccessibleInterface *SceneFactory(const QString &, QObject *object)
{
    const auto found = ExposedScenes().find(object);
    if (found == ExposedScenes().end())
        return nullptr;
    return new AccessibleScene(static_cast<QWidget *>(object), *found->second);
}

}  // namespace

void ExposeScene(QWidget &widget, const AccessibleSceneSource &source)
{
    static const bool installed = (QAccessible::installFactory(SceneFactory), true);
    (void)installed;
    ExposedScenes()[&widget] = &source;
    QObject::connect(&widget, &QObject::destroyed, [](QObject *gone) { ExposedScenes().erase(gone); });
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
    if (iface->SceneHasFocus()) {
        QAccessibleEvent focus(object, QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    }
}

AccessibleScene::AccessibleScene(QWidget *scene, const AccessibleSceneSource &source)
    : QAccessibleWidget(scene, QAccessible::List), source_(source), current_(new AccessibleSceneObject(this))
{
    QAccessible::registerAccessibleInterface(current_);
}

AccessibleScene::~AccessibleScene() { QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(current_)); }

std::optional<SpokenObject> AccessibleScene::Current() const
{
    return source_.CurrentSpokenObject();
}

bool AccessibleScene::SceneHasFocus() const
{
    return widget()->hasFocus() || (widget()->isActiveWindow() && !QApplication::focusWidget());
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
    return SceneHasFocus() && Current() ? current_ : nullptr;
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
