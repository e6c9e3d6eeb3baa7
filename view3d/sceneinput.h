#pragma once

#include "model/vec3.h"
#include "view3d/keymap.h"
#include "view3d/selection_moves.h"

#include <QPointer>
#include <array>
#include <cstdint>

class Navigator;
class QKeyEvent;
class QWidget;
class SceneView;
struct FrameLoopState;
struct LayoutSettings;
struct Scene;
struct ScenePlaces;

// Mouse buttons as the mouse handlers see them.
enum class MouseButton { Left, Right, Middle };

// The scene's input, beside its drawing: the held keys and the keyboard
// camera, the mouse look and flight, picking, dragging the current object
// out, and the keyboard and mouse navigation. It changes the scene's state
// (camera, pointer, held keys, the views' anchors) and acts on the navigator
// through its operations; the scene view it belongs to draws what results.
class SceneInput {
public:
    explicit SceneInput(SceneView &view);
    SceneInput(const SceneInput &) = delete;
    SceneInput &operator=(const SceneInput &) = delete;

    // --- the held keys
    // A key event of the main window or the scene window, with the key's
    // virtual-key number.
    void NoteKeyEvent(const QKeyEvent &event, int virtualKey, bool pressed);
    void NoteModifiers(Qt::KeyboardModifiers modifiers);
    // Every key counts as released (the keyboard went to another window).
    void ForgetHeldKeys();

    // --- camera and mouse (view3d/camera.cpp)
    void KeyboardCamera();
    void MouseMove(ShiftState shift, int x, int y);
    void MouseDown(MouseButton button, ShiftState shift, int x, int y);
    void MouseUp(MouseButton button, ShiftState shift, int x, int y);
    void MouseWheelDown(ShiftState shift);
    void MouseWheelUp(ShiftState shift);

    // --- picking (view3d/picking.cpp)
    void Click();
    // The listed entry under the pointer, or -1; selects nothing.
    int EntryUnderPointer();

    // --- drag and drop with other programs (view3d/scenedragdrop.cpp)
    // Whether a left press at the pointer holds the current entry, so that
    // a drag from it carries the object instead of turning the camera.
    bool PressHoldsCurrentObject();
    // Drags the current object (or the marked ones, when it is marked) out
    // as files; the press that began it is over afterwards.
    void DragCurrentObject();

    // --- keyboard and mouse navigation (view3d/navigation_keys.cpp)
    void KeyDown(uint16_t &key, ShiftState shift);  // the handler may rewrite the key
    void DoubleClick();
    // The current entry becomes the view's anchor, then the navigator acts
    // on the current object.
    void ActOnCurrentObject();
    // Which arrows can move the selection now.
    ArrowMoves AvailableMoves() const;

private:
    void SetCameraCursor(bool ctrl);

    SceneView &view_;
    Navigator &navigator_;
    Scene &scene_;
    const ScenePlaces &places_;
    const LayoutSettings &layout_;
    std::array<Vec3, 2> &viewAnchor_;
    const QPointer<QWidget> &area_;
    FrameLoopState &loop_;
};
