#include "view3d/viewvolume.h"

#include <cmath>

namespace {

// Row r of the column-major product a * b.
std::array<float, 4> ProductRow(const std::array<float, 16> &a, const std::array<float, 16> &b, int r)
{
    std::array<float, 4> row{};
    for (int c = 0; c < 4; ++c)
        for (int k = 0; k < 4; ++k)
            row[c] += a[k * 4 + r] * b[c * 4 + k];
    return row;
}

}  // namespace

// A point is inside when -w <= x, y, z <= w in clip coordinates, so each
// plane is the row of w plus or minus the row of x, y or z.
ViewVolume ViewVolumeOf(const std::array<float, 16> &projection, const std::array<float, 16> &modelView)
{
    std::array<std::array<float, 4>, 4> rows;
    for (int r = 0; r < 4; ++r)
        rows[r] = ProductRow(projection, modelView, r);
    ViewVolume volume;
    for (int axis = 0; axis < 3; ++axis) {
        for (int side = 0; side < 2; ++side) {
            std::array<float, 4> &plane = volume.planes[axis * 2 + side];
            float sign = side == 0 ? 1.0f : -1.0f;
            for (int c = 0; c < 4; ++c)
                plane[c] = rows[3][c] + sign * rows[axis][c];
            float length = std::hypot(plane[0], plane[1], plane[2]);
            if (length > 0)
                for (float &v : plane)
                    v /= length;
        }
    }
    return volume;
}

bool SphereTouches(const ViewVolume &volume, Vec3 centre, float radius)
{
    for (const auto &p : volume.planes)
        if (p[0] * centre.x + p[1] * centre.y + p[2] * centre.z + p[3] < -radius)
            return false;
    return true;
}
