#pragma once

#include "bench/running_program.h"
#include "view3d/sceneview.h"
#include "view3d/texturebind.h"

#include <QElapsedTimer>
#include <GL/gl.h>
#include <GL/glu.h>
#include <ctime>

// A bare frame starts cleared, seen from the scene's camera...
inline void BeginBareFrame(const SceneView &f)
{
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    const ViewVectors &v = f.State().camera.view;
    gluLookAt(v.eye.x, v.eye.y, v.eye.z, v.lookAt.x, v.lookAt.y, v.lookAt.z, v.up.x, v.up.y, v.up.z);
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
// without sky, drives, trail or labels; the drawing finished.
inline void DrawBareBoxes(const SceneView &f)
{
    BeginBareFrame(f);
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

// The baseline of a frame at the drive level: each drive as the fixed
// drive's box where it is drawn now, turned by the spin, with the same
// camera; without sky, labels or the other drive shapes; the drawing
// finished.
inline void DrawBareDrives(const SceneView &f)
{
    BeginBareFrame(f);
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
    View().DrawScene(RenderPass);
}

inline void BarePass() { DrawBareBoxes(View()); }
inline void BareDrivesPass() { DrawBareDrives(View()); }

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
