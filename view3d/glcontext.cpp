// The main window's rendering context: made once after construction, kept
// current on the scene window for the window's whole life.
#include "app/forma.h"

#include "view3d/glsurface.h"

#include <QOpenGLContext>

namespace {
const QString VersionText = QStringLiteral(ORVANTO_VERSION);
}

void TForma::FormCreate()
{
    framesDrawn = 0;
    framesAtLastTick = 0;
    Loguj(QStringLiteral("Vytvorenie OpenGL kontextu okna"));
    // The scene window gets its native window now, so that the context can
    // be made current on it before the main window is first shown.
    glSurface->create();
    glContext = new QOpenGLContext;
    glContext->setFormat(glSurface->requestedFormat());
    if (!glContext->create())
        Loguj(QStringLiteral("Nemôžem vytvoriť permanentný renderovací obsah (hrc==NULL)"));
    if (!MakeGlCurrent())
        Loguj(QStringLiteral("Nemôžem vytvoriť obsah pre privátne GDI zariadenie (hdc==NULL)"));
    Loguj(QStringLiteral("Inicializácia OpenGL okna úspešná"));
    SetClientSize(1024, 768);
    setWindowTitle(QStringLiteral("Orvanto ") + VersionText);
}

void TForma::FormDestroy()
{
    if (!glContext)
        return;
    glContext->doneCurrent();
    delete glContext;
    glContext = nullptr;
}

// Makes the context current on the scene window, as every handler that
// calls OpenGL does first; false when there is no working context.
bool TForma::MakeGlCurrent()
{
    return glContext && glContext->isValid() && glContext->makeCurrent(glSurface);
}
