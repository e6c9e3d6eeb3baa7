// The frame loop: a turn per display refresh while the program is active
// and on screen, none otherwise; the paint handler with the one-time OpenGL set-up
// and the frame counter.
#include "view3d/sceneview.h"

#include "view3d/framepacer.h"
#include "view3d/glsurface.h"

#include <QGuiApplication>
#include <QOpenGLContext>
#include <QWidget>

namespace {

bool ApplicationActive()
{
    return QGuiApplication::applicationState() == Qt::ApplicationActive;
}

} // namespace

// One turn per display refresh, run by the frame pacer while the program is
// the active application and its window on screen. While another
// application has the focus it only notes that, so the view is read again
// when the focus comes back, and the loop sleeps until then; the spin does
// not count that time, nor the time the frames are held.
bool SceneView::IdleTurn()
{
    if (framesHeld_) {
        spinClock_.Pause();
        return false;
    }
    if (!ApplicationActive()) {
        loop_.reloadDone = false;
        spinClock_.Pause();
        return false;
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
        try {
            DrawScene(RenderPass);
        } catch (...) {
            // A failed scene pass costs only the rest of that pass.
        }
        context_->swapBuffers(surface_);
        ++loop_.framesDrawn;
        if (area_->window()->isActiveWindow() && cameraKeysEnabled_)
            input_.KeyboardCamera();
        loop_.frameDue = false;
        drawn = true;
    }
    loop_.redrawRequested = false;
    emit turnEnded();
    return drawn;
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
