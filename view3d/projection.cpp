// The viewport and the perspective projection of the scene.
#include "app/forma.h"
#include "view3d/glsurface.h"

#include <QLabel>
#include <QLocale>
#include <QToolBar>
#include <QListView>
#include <GL/gl.h>
#include <GL/glu.h>

namespace {

constexpr double FieldOfView = 45.0;  // vertical, in degrees

QString ShortestText(float value)
{
    return QString::number(double(value), 'g', QLocale::FloatingPointShortest);
}

} // namespace

// The viewport fields are in client pixels counted from the bottom of the
// client area; the scene window reaches from under the path panel to that
// bottom, so they apply to it unchanged. OpenGL counts the window's device
// pixels, of which a screen of high density has several per client pixel.
void TForma::SetupProjection()
{
    statusPanels_[0]->setText(ShortestText(viewportWidth) + ',' + ShortestText(viewportHeight));
    if (viewportHeight - viewportY == 0)
        viewportHeight += 1;
    if (MakeGlCurrent()) {
        const qreal ratio = glSurface->devicePixelRatio();
        auto device = [ratio](float clientPixels) { return GLint(qRound(qreal(GLint(clientPixels)) * ratio)); };
        glViewport(device(viewportX), device(viewportY), device(viewportWidth), device(viewportHeight));
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        gluPerspective(FieldOfView, (viewportWidth - viewportX) / (viewportHeight - viewportY), nearPlane, farPlane);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
    }
}

void TForma::RecomputeViewport()
{
    viewportX = 0;
    viewportWidth = float(ClientWidth());
    viewportY = 0;
    viewportHeight = float(ClientHeight()) - viewportY - float(SceneTop());
    SetupProjection();
}

// The log keeps its height while hidden, so that it shows at that height.
void TForma::FormResize()
{
    logView_->setFixedHeight(int(ClientHeight() * 0.25));
    RecomputeViewport();
    RequestFrame();
}
