#pragma once

#include "model/vec3.h"

#include <array>

// One flat face of a shape: its normal and its corners, which take the
// texture coordinates FaceTexCoords in turn.
struct Face {
    Vec3 normal;
    Vec3 corners[4];
};

inline constexpr float FaceTexCoords[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};

// The box every entry is drawn as, from (-1, -1, -0.5) to (1, 1, 0.5), with
// the whole texture on every face.
inline constexpr std::array<Face, 6> BoxFaces = {{
    {{0, 0, 1}, {{-1, -1, 0.5f}, {1, -1, 0.5f}, {1, 1, 0.5f}, {-1, 1, 0.5f}}},
    {{0, -1, 0}, {{1, -1, 0.5f}, {-1, -1, 0.5f}, {-1, -1, -0.5f}, {1, -1, -0.5f}}},
    {{0, 1, 0}, {{-1, 1, 0.5f}, {1, 1, 0.5f}, {1, 1, -0.5f}, {-1, 1, -0.5f}}},
    {{-1, 0, 0}, {{-1, -1, -0.5f}, {-1, -1, 0.5f}, {-1, 1, 0.5f}, {-1, 1, -0.5f}}},
    {{1, 0, 0}, {{1, -1, 0.5f}, {1, -1, -0.5f}, {1, 1, -0.5f}, {1, 1, 0.5f}}},
    {{0, 0, -1}, {{1, -1, -0.5f}, {-1, -1, -0.5f}, {-1, 1, -0.5f}, {1, 1, -0.5f}}},
}};
