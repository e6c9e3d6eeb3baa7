#pragma once

#include "model/vec3.h"

#include <array>
#include <cstddef>

// The model-view arithmetic of the GL's own matrix stack, done on the
// processor step by step as the GL does it, in single precision and in the
// same order of operations. Vertices moved with these matrices land on the
// very same eye coordinates as vertices the GL moves under a matrix of its
// own per object, and clip coordinates computed with the product of the
// projection and such a matrix are the GL's own too, so a whole wall of
// objects drawn from one array can give the same pixels as one draw per
// object.

// A 4 x 4 matrix in OpenGL's order: column after column.
struct GlMatrix {
    std::array<float, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    float At(int row, int column) const { return m[size_t(column * 4 + row)]; }
    bool operator==(const GlMatrix &) const = default;
};

// m followed by a move by v, as glTranslatef gives it.
GlMatrix Translated(const GlMatrix &m, Vec3 v);
// m followed by a turn of degrees about the vertical axis, as
// glRotatef(degrees, 0, 1, 0) gives it.
GlMatrix TurnedAboutY(const GlMatrix &m, float degrees);

// a times b, each element's four products summed in order, as the GL
// multiplies the projection and the model-view matrix.
GlMatrix Product(const GlMatrix &a, const GlMatrix &b);

// The inverse of the upper 3 x 3 part, as the GL inverts a model-view matrix
// of turns and moves to carry normals into eye coordinates; the identity
// where the part cannot be inverted.
struct NormalInverse {
    std::array<float, 9> m{1, 0, 0, 0, 1, 0, 0, 0, 1};  // row after row

    // The eye-space normal of the object-space normal n: n times the
    // inverse, with the GL's order of sums.
    Vec3 Normal(Vec3 n) const;
};
NormalInverse InverseForNormals(const GlMatrix &m);

// The eye-space point of an object-space point (w = 1): per row the four
// products summed from the first column on, as the GL's vertex stage sums
// them. Exact for the box corners, whose coordinates are powers of two.
Vec3 EyePoint(const GlMatrix &m, Vec3 v);

// Whether the GL, drawing the eye-space point eye under projection (and
// the identity model-view matrix), gives the very clip coordinates it gives
// the object-space point v under clip, the product of projection and the
// model-view matrix that took v to eye: all four, each row's products
// summed from the first column on. Where the camera or the object is
// turned, the two orders of rounding part in the last bit for many points.
bool ProjectsAlike(const GlMatrix &projection, Vec3 eye, const GlMatrix &clip, Vec3 v);

// The clip-space point of a point (x, y, 0, 1) under clip, the products of
// each row summed from the first column on.
std::array<float, 4> ClipPoint(const GlMatrix &clip, float x, float y);
