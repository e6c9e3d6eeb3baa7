// Picking by colour: the scene is drawn once more with every object in the
// colour of its identifier, and the pixel under the mouse tells what was
// clicked.
#include "view3d/sceneinput.h"

#include "view3d/sceneview.h"

#include "view3d/glsurface.h"
#include "view3d/scene_model.h"

#include <GL/gl.h>
#include <cmath>

namespace {

// Everything runs on one thread, so no pass can be running while a click is
// handled: a pass still marked as drawing was cut short by an error, and
// waiting for it would never end. The mark is dropped and the click goes on.
// Returns whether it had to.
bool DropDrawingMark(FrameLoopState &loop)
{
    if (!loop.drawingInProgress)
        return false;
    loop.drawingInProgress = false;
    return true;
}

// The pixel under the mouse in the viewport, which covers the scene window
// and counts rows upwards from its bottom. Mouse positions are client
// coordinates, counted downwards from the top of the client area, where
// the top toolbar and the path panel stand above the scene (40 pixels on
// this form). The row is height - 1 - (y - scene top): without the 1 it
// would be the row above the pointer. On a screen of high density the
// viewport counts device pixels, several per client pixel; the one at the
// middle of the client pixel under the pointer is read.
QPoint PickPixel(const SceneView &view, int viewportHeight)
{
    QPoint sceneTopLeft = view.ClientOrigin();
    const PointerState &pointer = view.State().pointer;
    const qreal ratio = view.Surface()->devicePixelRatio();
    auto device = [ratio](int clientPixels) { return int(std::floor((clientPixels + 0.5) * ratio)); };
    return {device(pointer.mouseX - sceneTopLeft.x()), viewportHeight - 1 - device(pointer.mouseY - sceneTopLeft.y())};
}

// The identifier under the mouse in the picking pass just drawn into the
// back buffer; 0 (nothing) outside the viewport or below the window's
// bottom, where the viewport reaches under the bottom controls.
int ReadPickedId(const SceneView &view)
{
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    QPoint pixel = PickPixel(view, viewport[3]);
    int x = pixel.x(), y = pixel.y();
    if (x < 0 || x >= viewport[2] || y < 0 || y >= viewport[3] || viewport[1] + y < 0)
        return 0;
    GLint readBuffer = GL_BACK;
    glGetIntegerv(GL_READ_BUFFER, &readBuffer);
    glReadBuffer(GL_BACK);
    unsigned char rgba[4] = {0, 0, 0, 0};
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(viewport[0] + x, viewport[1] + y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    glReadBuffer(GLenum(readBuffer));
    return rgba[0] + 256 * rgba[1] + 65536 * rgba[2];
}

// Identifiers count the drives, then the trail boxes, then the entries, as
// the picking pass drew them. Anything above them (a connection line, a
// colour the frame buffer altered) selects nothing.
void SelectPicked(Navigator &nav, int id, const DrawnCounts &drawn)
{
    int drives = drawn.drives, trail = drawn.trail, entries = drawn.entries;
    if (id >= 1 && id <= drives) {
        if (nav.Depth() > 0)
            nav.ShowDriveLevel();
        nav.SelectDrive(id - 1);
    } else if (id > drives && id <= drives + trail) {
        nav.OpenTrailLevel(id - drives);
    } else if (id > drives + trail && id <= drives + trail + entries) {
        nav.SelectEntry(id - 1 - drives - trail);
    }
}

}  // namespace

void SceneInput::Click()
{
    if (DropDrawingMark(loop_))
        emit view_.logLine(QStringLiteral("Waiting for end of drawing..."));
    if (!view_.MakeGlCurrent())
        return;
    glDrawBuffer(GL_BACK);
    // The first picking pass leaves texturing and lighting off, so the
    // second one draws every object in its pure identifier colour. Neither
    // moves anything; the frame the click wakes shows what it selected.
    view_.DrawScene(PassKind::Picking);
    view_.DrawScene(PassKind::Picking);
    int id = ReadPickedId(view_);
    emit view_.logLine(QStringLiteral("Id picked = %1").arg(id));
    PointerState &pointer = scene_.pointer;
    pointer.pickedIndex = id - 1;
    pointer.picked = DrawnCountsOf(SceneModelOf(view_));
    SelectPicked(navigator_, id, pointer.picked);
    emit view_.objectPicked(pointer.pickedIndex);
}

int SceneInput::EntryUnderPointer()
{
    DropDrawingMark(loop_);
    if (!view_.MakeGlCurrent())
        return -1;
    glDrawBuffer(GL_BACK);
    view_.DrawScene(PassKind::Picking);
    view_.DrawScene(PassKind::Picking);
    const DrawnCounts drawn = DrawnCountsOf(SceneModelOf(view_));
    const int entry = ReadPickedId(view_) - 1 - drawn.drives - drawn.trail;
    return entry >= 0 && entry < drawn.entries ? entry : -1;
}
