// The scene's rendering context: made once after construction, kept
// current on the scene window for the window's whole life.
#include "view3d/sceneview.h"

#include "view3d/glsurface.h"
#include "view3d/texts.h"

#include <QOpenGLContext>

void SceneView::CreateContext()
{
    loop_.framesDrawn = 0;
    loop_.framesAtLastTick = 0;
    emit logLine(SceneText::tr("Vytvorenie OpenGL kontextu okna"));
    // The scene window gets its native window now, so that the context can
    // be made current on it before the main window is first shown.
    surface_->create();
    context_ = new QOpenGLContext;
    context_->setFormat(surface_->requestedFormat());
    if (!context_->create())
        emit logLine(SceneText::tr("Nemôžem vytvoriť permanentný renderovací obsah (hrc==NULL)"));
    if (!MakeGlCurrent())
        emit logLine(SceneText::tr("Nemôžem vytvoriť obsah pre privátne GDI zariadenie (hdc==NULL)"));
    emit logLine(SceneText::tr("Inicializácia OpenGL okna úspešná"));
}

void SceneView::ReleaseContext()
{
    if (!context_)
        return;
    context_->doneCurrent();
    delete context_;
    context_ = nullptr;
}

bool SceneView::MakeGlCurrent()
{
    return context_ && context_->isValid() && context_->makeCurrent(surface_);
}
