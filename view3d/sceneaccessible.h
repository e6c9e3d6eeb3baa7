#pragma once

#include "view3d/spokenobject.h"

#include <QAccessibleWidget>
#include <QWidget>
#include <optional>

// The scene in the accessibility tree, as a list view is there: a list
// named like the scene, whose one child is the current object, focused
// while the scene has the keyboard; its name is the object's name, its
// description tells kind, size, date, attributes and mark. Whoever shows
// the scene in a widget exposes it with its AccessibleSceneSource and calls
// AnnounceCurrentObject whenever the current object or its mark changes.

class AccessibleSceneSource {
public:
    virtual ~AccessibleSceneSource() = default;
    // The current object; nothing when there is none (an empty directory).
    virtual std::optional<SpokenObject> CurrentSpokenObject() const = 0;
};

// Makes Qt's accessibility show widget as the scene whose current object
// source tells, for as long as the widget lives; call it before anything
// asks for the widget's accessible interface.
void ExposeScene(QWidget &widget, const AccessibleSceneSource &source);

// Tells assistive technology that the scene's current object, or its
// mark, changed, as a list view does for its current item.
void AnnounceCurrentObject(QWidget *scene);

class AccessibleSceneObject;

class AccessibleScene : public QAccessibleWidget {
public:
    AccessibleScene(QWidget *scene, const AccessibleSceneSource &source);
    ~AccessibleScene() override;

    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *focusChild() const override;
    QAccessibleInterface *childAt(int x, int y) const override;

    std::optional<SpokenObject> Current() const;
    // Whether the scene has the keyboard: it has the focus, or its window
    // is active and no other widget of it has.
    bool SceneHasFocus() const;
    AccessibleSceneObject *CurrentObject() const { return current_; }

private:
    const AccessibleSceneSource &source_;
    AccessibleSceneObject *current_;  // registered with Qt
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
