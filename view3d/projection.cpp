// The viewport and the perspective projection of the scene.
#include "view3d/sceneview.h"

#include "view3d/glsurface.h"

#include <GL/gl.h>
#include <GL/glu.h>

namespace {

constexpr double FieldOfView = 45.0;  // vertical, in degrees

} // namespace

void SceneView::SetViewport(const SceneViewport &viewport)
{
    viewport_ = viewport;
    SetupProjection();
}

// The viewport fields are in client pixels counted from the bottom of the
// client area; the scene window reaches from under the path panel to that
// bottom, so they apply to it unchanged. OpenGL counts the window's device
// pixels, of which a screen of high density has several per client pixel.
void SceneView::SetupProjection()
{
    SceneViewport &v = viewport_;
    emit viewportSized(v.width, v.height);
    if (v.height - v.y == 0)
        v.height += 1;
    if (MakeGlCurrent()) {
        const qreal ratio = surface_->devicePixelRatio();
        auto device = [ratio](float clientPixels) { return GLint(qRound(qreal(GLint(clientPixels)) * ratio)); };
        glViewport(device(v.x), device(v.y), device(v.width), device(v.height));
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        gluPerspective(FieldOfView, (v.width - v.x) / (v.height - v.y), nearPlane_, farPlane_);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
    }
}
