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

void SceneView::SetRowsBelowWindow(int rows)
{
    if (rows == rowsBelowWindow_)
        return;
    rowsBelowWindow_ = rows;
    SetupProjection();
}

// The viewport fields are in client pixels counted from the bottom of the
// client area. The scene window reaches from under the path panel to that
// bottom, or ends above the bottom controls where they cannot lie over it;
// the viewport then goes on under them as if they did, starting that far
// below the window's bottom, so the picture is the same either way. OpenGL
// counts the window's device pixels, of which a screen of high density has
// several per client pixel.
void SceneView::SetupProjection()
{
    SceneViewport &v = viewport_;
    emit viewportSized(v.width, v.height);
    if (v.height - v.y == 0)
        v.height += 1;
    if (MakeGlCurrent()) {
        const qreal ratio = surface_->devicePixelRatio();
        auto device = [ratio](float clientPixels) { return GLint(qRound(qreal(GLint(clientPixels)) * ratio)); };
        const GLint below = device(float(rowsBelowWindow_));
        glViewport(device(v.x), device(v.y) - below, device(v.width), device(v.height));
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        gluPerspective(FieldOfView, (v.width - v.x) / (v.height - v.y), nearPlane_, farPlane_);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
    }
}
