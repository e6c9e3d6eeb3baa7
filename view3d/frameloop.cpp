// The frame loop: a turn per display refresh while the program is active
// and on screen; otherwise a frame of the still scene for each paint and
// resize, and none besides; the paint handler with the one-time OpenGL
// set-up and the frame counter.
#include "view3d/sceneview.h"

#include "view3d/framepacer.h"
#include "view3d/glsurface.h"

#include <QGuiApplication>
#include <QOpenGLContext>
#include <QWidget>
#include <utility>

namespace {

bool ApplicationActive()
{
    return QGuiApplication::applicationState() == Qt::ApplicationActive;
}

// On Wayland the client sizes its buffers itself, and Mesa takes a new size
// up only with the buffer after the next swap: the first frame after a
// resize still has the old size.
bool BuffersFollowResizeAFrameLate()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

} // namespace

// One turn per display refresh, run by the frame pacer while the program is
// the active application and its window on screen. While another
// application has the focus it notes that, so the view is read again when
// the focus comes back, draws the still scene where a paint asked for it,
// and the loop sleeps until the next paint or the focus. Held frames
// (a file command working, its message box open) are the same: a window
// closed over the scene leaves no remains. The spin does not count that
// time, nor the time the frames are held.
bool SceneView::IdleTurn()
{
    if (framesHeld_) {
        spinClock_.Pause();
        return loop_.stillFrameWanted && DrawStillFrame();
    }
    if (!ApplicationActive()) {
        loop_.reloadDone = false;
        spinClock_.Pause();
        return loop_.stillFrameWanted && DrawStillFrame();
    }
    loop_.frameDue = true;
    loop_.redrawRequested = true;
    if (!loop_.reloadDone) {
        loop_.reloadDone = true;
        ReloadView();
    }
    const bool drawn = DrawFrame();
    // The drives spin and the boxes sway: a frame at every refresh. A
    // window off the screen (or without a working context) sleeps until it
    // is exposed again.
    if (drawn)
        RequestFrame();
    else
        spinClock_.Pause();
    return drawn;
}

// The view read again on the return to the application, keeping the
// selection, with the wait cursor meanwhile.
void SceneView::ReloadView()
{
    emit cursorWanted(Qt::WaitCursor);
    navigator_.ReReadViewKeepingSelection();
    emit cursorWanted(Qt::PointingHandCursor);
}

// A window that is not on screen (minimized, covered by nothing yet) gets
// no frame; its exposure wakes the loop again.
bool SceneView::DrawFrame()
{
    if (!loop_.redrawRequested)
        return false;
    bool drawn = false;
    if (loop_.frameDue && surface_->isExposed() && MakeGlCurrent()) {
        StepScene();
        DrawAndSwap();
        if (area_->window()->isActiveWindow() && cameraKeysEnabled_)
            input_.KeyboardCamera();
        loop_.frameDue = false;
        drawn = true;
    }
    loop_.redrawRequested = false;
    emit turnEnded();
    return drawn;
}

// The scene as it stands, neither stepped nor timed: the objects, the
// camera, the spin and the sway stay where the last frame left them, and
// the clock panel stands.
bool SceneView::DrawStillFrame()
{
    if (!surface_->isExposed() || !MakeGlCurrent())
        return false;
    DrawAndSwap();
    return true;
}

void SceneView::DrawAndSwap()
{
    try {
        DrawScene(PassKind::Render);
    } catch (...) {
        // A failed scene pass costs only the rest of that pass.
    }
    context_->swapBuffers(surface_);
    ++loop_.framesDrawn;
    // A frame drawn at a new size was drawn into a buffer of the old one
    // where buffers follow a resize a frame late: the still scene once more
    // shows it whole.
    const QSize size = surface_->size();
    loop_.stillFrameWanted = size != std::exchange(lastFrameSize_, size) && BuffersFollowResizeAFrameLate();
    if (loop_.stillFrameWanted)
        RequestFrame();
}

void SceneView::HoldFrames(bool held)
{
    framesHeld_ = held;
    if (!held)
        RequestFrame();
}

void SceneView::RequestFrame()
{
    if (framePacer_)
        framePacer_->Wake();
}

// Every paint shows the scene, the first included once the OpenGL state
// is set, whether or not the program is active: a window that never gets
// the focus is not blank, and one uncovered or resized while another
// program is active shows its picture whole. The pacer draws it, so that
// the paints of one moment (an exposure and a resize) cost one frame.
void SceneView::Paint()
{
    if (!loop_.firstPaintDone) {
        loop_.firstPaintDone = true;
        emit firstPaintStarting();
        InitGlState();
        emit firstPaintSetUp();
        // The scene takes the keyboard back from the splash, as an owner
        // window does when the window it owns goes.
        surface_->requestActivate();
    }
    loop_.stillFrameWanted = true;
    RequestFrame();
}

void SceneView::TimerEverySecondTimer()
{
    emit frameRate(loop_.framesDrawn - loop_.framesAtLastTick);
    loop_.framesAtLastTick = loop_.framesDrawn;
}

void SceneView::BuildFrameLoop()
{
    framePacer_ = new FramePacer(*surface_, [this] { return IdleTurn(); });
    framePacer_->setParent(this);
}
