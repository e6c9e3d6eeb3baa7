// The scene's input on the scene view's state, and the held-key table.
#include "view3d/sceneinput.h"

#include "view3d/sceneview.h"

#include <QKeyEvent>

SceneInput::SceneInput(SceneView &view)
    : view_(view), navigator_(view.navigator_), scene_(view.scene_), places_(view.places_), layout_(view.layout_),
      viewAnchor_(view.viewAnchor_), area_(view.area_), loop_(view.loop_)
{
}

// The held-key table follows every key event. The events of Shift, Ctrl and
// Alt themselves report the modifier state from before them, so only the
// other keys' events update it; auto-repeat presses and releases nothing.
void SceneInput::NoteKeyEvent(const QKeyEvent &event, int virtualKey, bool pressed)
{
    HeldKeys &held = scene_.heldKeys;
    const bool modifierKey = virtualKey == VK_SHIFT || virtualKey == VK_CONTROL || virtualKey == VK_MENU;
    if (!modifierKey)
        held.NoteModifiers(event.modifiers());
    if (event.isAutoRepeat())
        return;
    if (pressed)
        held.NoteKeyPressed(virtualKey);
    else
        held.NoteKeyReleased(virtualKey);
}

void SceneInput::NoteModifiers(Qt::KeyboardModifiers modifiers) { scene_.heldKeys.NoteModifiers(modifiers); }

void SceneInput::ForgetHeldKeys() { scene_.heldKeys.Forget(); }
