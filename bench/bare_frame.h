#pragma once

#include "bench/running_program.h"
#include "view3d/boxshape.h"
#include "view3d/sceneview.h"
#include "view3d/texturebind.h"
#include "view3d/viewvolume.h"

#include <QElapsedTimer>
#include <GL/gl.h>
#include <GL/glu.h>
#include <array>
#include <cmath>
#include <ctime>
#include <map>
#include <vector>

// The sky alone as the scene draws it (its display list, texture, tint and
// scale around the eye), without lighting: the picture's one fill of the
// whole view.
inline void DrawBareSky(const SceneView &f)
{
    glDisable(GL_LIGHTING);
    glBindTexture(GL_TEXTURE_2D, f.Resources().TextureOfSlot(f.Resources().backgroundTexture));
    glPushMatrix();
    const Vec3 eye = f.State().camera.view.eye;
    glTranslatef(eye.x + 0.1f, eye.y + 0.1f, eye.z + 0.1f);
    const bool first = f.Nav().Drives().firstActive;
    glColor4f(first ? 1 : 0, first ? 0 : 1, 0, 1);
    const float scale = f.FarPlane() - 10;
    glScalef(scale, scale, scale);
    glCallList(f.Resources().skyList);
    glPopMatrix();
    glEnable(GL_LIGHTING);
}

// A bare frame starts cleared, seen from the scene's camera, over the bare
// sky where asked...
inline void BeginBareFrame(const SceneView &f, bool sky = false)
{
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    const ViewVectors &v = f.State().camera.view;
    gluLookAt(v.eye.x, v.eye.y, v.eye.z, v.lookAt.x, v.lookAt.y, v.lookAt.z, v.up.x, v.up.y, v.up.z);
    if (sky)
        DrawBareSky(f);
}

// ...and ends with its drawing finished.
inline void EndBareFrame()
{
    glPopMatrix();
    glFlush();
    glFinish();
}

// The baseline of a frame: the listing's boxes where they are drawn now,
// with the same display list, textures and turns and the same camera,
// without drives, trail or labels, and without the sky unless asked; the
// drawing finished.
inline void DrawBareBoxes(const SceneView &f, bool sky = false)
{
    BeginBareFrame(f, sky);
    const ListingModel &listing = f.Nav().Listing();
    for (int i = 0; i < listing.count; ++i) {
        const EntryPlace &e = f.Places().entries[size_t(i)];
        BindNearest(f.Resources().TextureOfSlot(e.texture));
        glPushMatrix();
        glTranslatef(e.drawPos.x, e.drawPos.y, e.drawPos.z);
        glRotatef(f.State().spinAngle + 10 * e.drawPos.x + 10 * e.drawPos.y, 0, 1, 0);
        glColor4f(1, 1, 1, 1);
        glCallList(f.Resources().boxList);
        glPopMatrix();
    }
    EndBareFrame();
}

// Appends the box's faces, turned by the angle about the vertical axis and
// moved to its place, with their normals turned alike: world coordinates,
// drawn under the camera's matrix.
inline void AppendWorldBox(Vec3 position, float angle, std::vector<float> &out)
{
    const double radians = double(angle) * M_PI / 180.0;
    const float c = float(std::cos(radians)), s = float(std::sin(radians));
    auto turn = [&](Vec3 v) { return Vec3{c * v.x + s * v.z, v.y, -s * v.x + c * v.z}; };
    for (const Face &face : BoxFaces) {
        const Vec3 normal = turn(face.normal);
        for (int i = 0; i < 4; ++i) {
            const Vec3 corner = turn(face.corners[i]) + position;
            out.insert(out.end(), {FaceTexCoords[i][0], FaceTexCoords[i][1], normal.x, normal.y, normal.z, corner.x,
                                   corner.y, corner.z});
        }
    }
}

// The view volume of what is drawn under the current matrices.
inline ViewVolume CurrentViewVolume()
{
    std::array<float, 16> projection{}, modelView{};
    glGetFloatv(GL_PROJECTION_MATRIX, projection.data());
    glGetFloatv(GL_MODELVIEW_MATRIX, modelView.data());
    return ViewVolumeOf(projection, modelView);
}

// The cheapest way to draw the listing's boxes as DrawBareBoxes does, under
// the bare sky: every box turned and moved on the processor, once a frame,
// into one vertex array per texture, each drawn with one call. Where asked,
// the boxes wholly outside the view (a sphere of 1.6 around each, as the
// scene leaves them out) are left out of the arrays too.
inline void DrawBatchedBoxes(const SceneView &f, bool onlyInView = false)
{
    static std::map<unsigned, std::vector<float>> byTexture;
    BeginBareFrame(f, true);
    for (auto &[texture, vertices] : byTexture)
        vertices.clear();
    const ViewVolume volume = onlyInView ? CurrentViewVolume() : ViewVolume{};
    const ListingModel &listing = f.Nav().Listing();
    for (int i = 0; i < listing.count; ++i) {
        const EntryPlace &e = f.Places().entries[size_t(i)];
        if (onlyInView && !SphereTouches(volume, e.drawPos, 1.6f))
            continue;
        AppendWorldBox(e.drawPos, f.State().spinAngle + 10 * e.drawPos.x + 10 * e.drawPos.y,
                       byTexture[f.Resources().TextureOfSlot(e.texture)]);
    }
    glColor4f(1, 1, 1, 1);
    glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
    for (const auto &[texture, vertices] : byTexture) {
        BindNearest(texture);
        glInterleavedArrays(GL_T2F_N3F_V3F, 0, vertices.data());
        glDrawArrays(GL_QUADS, 0, GLsizei(vertices.size() / 8));
    }
    glPopClientAttrib();
    EndBareFrame();
}

// The baseline of a frame at the drive level: each drive as the fixed
// drive's box where it is drawn now, turned by the spin, with the same
// camera; without labels or the other drive shapes, and without the sky
// unless asked; the drawing finished.
inline void DrawBareDrives(const SceneView &f, bool sky = false)
{
    BeginBareFrame(f, sky);
    BindNearest(f.Resources().TextureOfSlot(f.Resources().fixedTexture));
    for (int i = 0; i < f.Nav().Drives().driveCount; ++i) {
        const Vec3 p = f.Places().drives.drawPos[size_t(i)];
        glPushMatrix();
        glTranslatef(p.x, p.y, p.z);
        glRotatef(f.State().spinAngle + 45.0f * float(i), 0, 1, 0);
        glScalef(1, 0.5f, 2);
        glColor4f(1, 1, 1, 1);
        glCallList(f.Resources().boxList);
        glPopMatrix();
    }
    EndBareFrame();
}

// A frame's work on the scene as the frame loop does it before the buffer
// swap: its step, then the render pass. The running program's scene view.
inline void ScenePass()
{
    View().StepScene();
    View().DrawScene(PassKind::Render);
}

inline void BarePass() { DrawBareBoxes(View()); }
inline void BareUnderSkyPass() { DrawBareBoxes(View(), true); }
inline void BatchedUnderSkyPass() { DrawBatchedBoxes(View()); }
inline void BatchedInViewUnderSkyPass() { DrawBatchedBoxes(View(), true); }
inline void BareDrivesPass() { DrawBareDrives(View()); }
inline void BareDrivesUnderSkyPass() { DrawBareDrives(View(), true); }

// The mean time of frames passes in a row, and the process's CPU time per
// pass (the driver's rasterizing threads included).
struct FrameCost {
    double milliseconds = 1e9;
    double cpuMilliseconds = 1e9;
};

inline double ProcessCpuMilliseconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) * 1e-6;
}

inline FrameCost CostPerFrame(void (*pass)(), int frames)
{
    QElapsedTimer clock;
    clock.start();
    const double cpu = ProcessCpuMilliseconds();
    for (int i = 0; i < frames; ++i)
        pass();
    return {double(clock.nsecsElapsed()) / 1e6 / frames, (ProcessCpuMilliseconds() - cpu) / frames};
}

inline double MillisecondsPerFrame(void (*pass)(), int frames) { return CostPerFrame(pass, frames).milliseconds; }
