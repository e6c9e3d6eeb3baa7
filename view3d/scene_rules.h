#pragma once

#include "model/vec3.h"

#include <array>
#include <cmath>
#include <random>

// The arithmetic of a scene pass that needs no OpenGL: easing, the
// nearness tests and the colours.

using Rgba = std::array<float, 4>;

// One easing step: drawPos moves 1 / (16 + r) of the way to layoutPos on
// every axis, with r from 0 to 7.
inline Vec3 EasedTowards(Vec3 drawPos, Vec3 layoutPos, int r)
{
    float divisor = float(16 + r);
    return {drawPos.x + (layoutPos.x - drawPos.x) / divisor, drawPos.y + (layoutPos.y - drawPos.y) / divisor,
            drawPos.z + (layoutPos.z - drawPos.z) / divisor};
}

// Draws the r of each easing step: a uniform pseudo-random number modulo 8.
class EasingDice {
public:
    int Roll() { return int(engine_() % 8); }

private:
    std::minstd_rand engine_;
};

inline bool WithinOnEveryAxis(Vec3 d, float limit)
{
    return std::fabs(d.x) <= limit && std::fabs(d.y) <= limit && std::fabs(d.z) <= limit;
}

// The current object counts as arrived, and the camera may follow it, once
// it is within levelGap / 1.5 of its place on every axis.
inline bool ObjectSettled(Vec3 layoutPos, Vec3 drawPos, float levelGap)
{
    return WithinOnEveryAxis(layoutPos - drawPos, levelGap / 1.5f);
}

// Labels show only for an entry within levelGap / 2 of its place on every
// axis (remaining = layoutPos - eased drawPos) and near the camera
// (fromCamera = drawn place - cameraPos): a box of 50 x 35 x 75 each way in
// the Matrix layout, 100 each way in the Planetary layout.
inline bool LabelsVisible(bool matrixLayout, Vec3 remaining, Vec3 fromCamera, float levelGap)
{
    if (!WithinOnEveryAxis(remaining, levelGap * 0.5f))
        return false;
    if (!matrixLayout)
        return WithinOnEveryAxis(fromCamera, 100);
    return std::fabs(fromCamera.x) <= 50 && std::fabs(fromCamera.y) <= 35 && std::fabs(fromCamera.z) <= 75;
}

// The colour that identifies object n (from 1; 0 is the background) in a
// picking pass: red, green and blue are its three low bytes.
inline Rgba PickColour(int n)
{
    return {float(n % 256) / 255.0f, float(n / 256 % 256) / 255.0f, float(n / 65536 % 256) / 255.0f, 1};
}

// The render-pass colour of an entry box: light blue when current, yellow
// when marked, light green when both.
inline Rgba EntryColour(bool marked, bool current)
{
    if (marked && current)
        return {0.5f, 1, 0.5f, 1};
    if (current)
        return {0.5f, 0.5f, 1, 1};
    if (marked)
        return {1, 1, 0.15f, 1};
    return {1, 1, 1, 1};
}
