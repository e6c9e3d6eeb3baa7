// The OpenGL state set once at the first paint.
#include "view3d/sceneview.h"

#include "view3d/cameramath.h"

#include <GL/gl.h>

void SceneView::InitGlState()
{
    MakeGlCurrent();
    scene_.camera.cameraPos = {0.1f, 0.1f, 0.1f};
    // The first frame may be a still one (a window that is not active): it
    // looks from the camera's place as the first step would, not along no
    // direction at all.
    scene_.camera.view = BuildViewVectors(scene_.camera.cameraPos, scene_.camera.heading);
    scene_.spinAngle = 0;
    resources_.LoadTextures();
    resources_.BuildDisplayLists();

    glEnable(GL_TEXTURE_2D);
    glShadeModel(GL_SMOOTH);
    glPolygonMode(GL_BACK, GL_LINE);
    glPolygonMode(GL_FRONT, GL_FILL);

    glClearColor(0.0f, 0.0f, 0.0f, 0.5f);
    glClearDepth(1.0);
    glEnable(GL_DEPTH_TEST);
    glCullFace(GL_BACK);
    glEnable(GL_CULL_FACE);

    // A positional light given under the identity model-view matrix stays
    // fixed relative to the camera.
    const GLfloat ambient[] = {0.2f, 0.2f, 0.2f, 1.0f};
    const GLfloat diffuse[] = {0.5f, 0.5f, 0.5f, 1.0f};
    const GLfloat position[] = {0.5f, 1.0f, 2.0f, 1.0f};
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glLightfv(GL_LIGHT0, GL_AMBIENT, ambient);
    glLightfv(GL_LIGHT0, GL_DIFFUSE, diffuse);
    glLightfv(GL_LIGHT0, GL_POSITION, position);
    glEnable(GL_LIGHT0);
    glEnable(GL_LIGHTING);
    glEnable(GL_COLOR_MATERIAL);  // glColor sets the ambient and diffuse material

    glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE);  // additive, for when blending is switched on
    glLineWidth(1.5f);
}
