#pragma once

#include "model/vec3.h"

#include <array>

// The view volume as six planes (left, right, bottom, top, near, far), each
// (a, b, c, d) with a unit normal pointing inwards: a point is inside when
// a x + b y + c z + d >= 0 for every plane.
struct ViewVolume {
    std::array<std::array<float, 4>, 6> planes{};
};

// The view volume of world points drawn with these matrices (column-major,
// as OpenGL returns them).
ViewVolume ViewVolumeOf(const std::array<float, 16> &projection, const std::array<float, 16> &modelView);

// True unless the sphere lies wholly outside one of the planes.
bool SphereTouches(const ViewVolume &volume, Vec3 centre, float radius);
