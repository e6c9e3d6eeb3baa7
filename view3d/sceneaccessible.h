#pragma once

#include "view3d/spokenobject.h"

#include <QAccessibleWidget>
#include <QWidget>
#include <optional>

// The scene in the accessibility tree, as a list view is there: a list
// named like the scene, whose one child is the current object, focused
// while the scene has the keyboard; its name is the object's name, its
// description tells kind, size, date, attributes and mark. The widget the
// scene is shown in implements AccessibleSceneSource and calls Announce
// whenever the current object or its mark changes.

class AccessibleSceneSource {
public:
    virtual ~AccessibleSceneSource() = default;
    // The current object; nothing when there is none (an empty directory).
    virtual std::optional<SpokenObject> CurrentSpokenObject() const = 0;
};

// Makes Qt's accessibility use the interfaces below for every widget that
// is an AccessibleSceneSource; call once before such a widget shows.
void InstallSceneAccessibility();

// Tells assistive technology that the scene's current object, or its
// mark, changed, as a list view does for its current item.
void AnnounceCurrentObject(QWidget *scene);

class AccessibleSceneObject;

class AccessibleScene : public QAccessibleWidget {
public:
    explicit AccessibleScene(QWidget *scene);
    ~AccessibleScene() override;

    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *focusChild() const override;
    QAccessibleInterface *childAt(int x, int y) const override;

    std::optional<SpokenObject> Current() const;
    bool SceneHasFocus() const { return widget()->hasFocus(); }
    AccessibleSceneObject *CurrentObject() const { return current_; }

private:
    AccessibleSceneObject *current_;  // registered with Qt, which deletes it
};

class AccessibleSceneObject : public QAccessibleInterface {
public:
    explicit AccessibleSceneObject(AccessibleScene *scene) : scene_(scene) {}

    bool isValid() const override;
    QObject *object() const override { return nullptr; }
    QWindow *window() const override;
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *parent() const override { return scene_; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override { return scene_->rect(); }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override;

private:
    AccessibleScene *scene_;
};
