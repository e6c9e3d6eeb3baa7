#include "view3d/labelreach.h"
#include "view3d/viewvolume.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

// gluPerspective's matrix, column-major.
std::array<float, 16> Perspective(float fovyDegrees, float aspect, float zNear, float zFar)
{
    float f = 1 / std::tan(fovyDegrees * 0.5f * 3.14159265f / 180);
    std::array<float, 16> m{};
    m[0] = f / aspect;
    m[5] = f;
    m[10] = (zFar + zNear) / (zNear - zFar);
    m[11] = -1;
    m[14] = 2 * zFar * zNear / (zNear - zFar);
    return m;
}

std::array<float, 16> Translation(Vec3 t)
{
    std::array<float, 16> m{};
    m[0] = m[5] = m[10] = m[15] = 1;
    m[12] = t.x;
    m[13] = t.y;
    m[14] = t.z;
    return m;
}

struct SphereCase {
    Vec3 centre;
    float radius;
    bool touches;
};

TEST(ViewVolume, SpheresInsideOrReachingInTouchIt)
{
    // 90 degrees each way: at distance 10 the volume is 10 wide to each side.
    // The eye stands at z = 50 (the model-view moves the world by -50).
    ViewVolume volume = ViewVolumeOf(Perspective(90, 1, 1, 100), Translation({0, 0, -50}));
    const SphereCase cases[] = {
        {{0, 0, 40}, 0, true},       // 10 in front of the eye
        {{9.9f, 0, 40}, 0, true},
        {{11, 0, 40}, 0, false},     // right of the volume
        {{11, 0, 40}, 0.8f, true},   // 1 to the right, reaching 0.707 across the slanted plane
        {{11, 0, 40}, 0.6f, false},
        {{-11, 0, 40}, 0.6f, false}, // left
        {{0, 12, 40}, 1.5f, true},   // top
        {{0, -12, 40}, 1, false},    // bottom
        {{0, 0, 55}, 5.5f, false},   // behind the eye, 6 behind the near plane
        {{0, 0, 55}, 6.5f, true},    // reaching past the near plane
        {{0, 0, -60}, 5, false},     // beyond the far plane (110 away)
        {{0, 0, -55}, 6, true},
    };
    for (const SphereCase &c : cases)
        EXPECT_EQ(SphereTouches(volume, c.centre, c.radius), c.touches)
            << c.centre.x << "," << c.centre.y << "," << c.centre.z << " r " << c.radius;
}

// The farthest point DrawText's strokes reach, in glyph units, for a text
// broken into lines by LineWrapWidth with every glyph `advance` wide and as
// high as one glyph unit.
float FarthestGlyphPoint(int length, float advance)
{
    int perLine = 0;
    float sum = 0;
    while (perLine < length && sum <= 9.9f) {
        sum += advance;
        ++perLine;
    }
    int lines = (length + perLine - 1) / perLine;
    float width = perLine * advance + 0.05f * (perLine - 1);
    return std::hypot(width, 1.2f * float(lines - 1) + 1);
}

TEST(LabelReach, CoversEveryLineOfTheText)
{
    for (float advance : {0.3f, 0.6f, 1.2f}) {
        std::vector<float> advances(201, advance);
        for (int length : {1, 5, 18, 40, 255}) {
            std::string text(size_t(length), 'x');
            for (float scale : {1.0f, 0.75f}) {
                float reach = TextReach(text, advances, scale);
                EXPECT_GE(reach, 0.45f * scale * FarthestGlyphPoint(length, advance))
                    << length << " glyphs of " << advance;
                EXPECT_LE(reach, 0.45f * scale * (FarthestGlyphPoint(length, advance) + 4))
                    << "so loose that nothing is left out " << length;
            }
        }
    }
}

}  // namespace
