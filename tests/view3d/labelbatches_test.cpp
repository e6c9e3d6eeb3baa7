#include "view3d/labelbatches.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// A kind's vertices: one line across the glyph box and one triangle in it,
// moved by (dx, dy), with its own stamp.
LabelLists::Shape ShapeAt(float dx, float dy, std::uint64_t stamp)
{
    return {{dx, dy, dx + 1, dy + 1}, {dx, dy, dx + 1, dy, dx, dy + 1}, stamp};
}

GlMatrix MovedBy(float x, float y, float z)
{
    return Translated(GlMatrix{}, {x, y, z});
}

struct AddCall {
    const LabelLists::Shape *shape;
    GlMatrix clip;
    Rgba colour;
};

void Fill(LabelBatches &batches, const std::vector<AddCall> &calls)
{
    batches.Begin();
    for (const AddCall &call : calls)
        batches.Add(*call.shape, call.clip, call.colour);
    batches.End();
}

// A pass keeps what the last one built only where it adds the very same
// kinds: each pass of a row gives the arrays of a fresh build of its kinds,
// whatever the pass before it held.
TEST(LabelBatches, KeepTheLastPassOnlyWhereItsKindsAreTheSame)
{
    const LabelLists::Shape a = ShapeAt(0, 0, 101), b = ShapeAt(0.25f, 0, 102), c = ShapeAt(0, -0.5f, 103);
    const LabelLists::Shape rebuiltB = ShapeAt(0.5f, 0.5f, 104);  // b's kind built anew
    // Different vertices, both without a stamp: never taken for each other.
    const LabelLists::Shape unstampedA = ShapeAt(0, 0.125f, 0), unstampedB = ShapeAt(0.125f, 0, 0);
    const GlMatrix here = MovedBy(0, 0, -0.5f), there = MovedBy(0.25f, 0, -0.5f);
    const Rgba white{1, 1, 1, 1}, red{0.75f, 0.25f, 0.25f, 1};
    const struct {
        const char *what;
        std::vector<AddCall> calls;
    } passes[] = {
        {"three kinds", {{&a, here, white}, {&b, here, white}, {&c, here, red}}},
        {"the same again", {{&a, here, white}, {&b, here, white}, {&c, here, red}}},
        {"the second moved", {{&a, here, white}, {&b, there, white}, {&c, here, red}}},
        {"the first in another colour", {{&a, here, red}, {&b, there, white}, {&c, here, red}}},
        {"the last left out", {{&a, here, red}, {&b, there, white}}},
        {"one more at the end", {{&a, here, red}, {&b, there, white}, {&c, there, white}}},
        {"the second rebuilt", {{&a, here, red}, {&rebuiltB, there, white}, {&c, there, white}}},
        {"shapes without stamps", {{&unstampedA, here, white}}},
        {"other shapes without stamps", {{&unstampedB, here, white}}},
        {"nothing", {}},
        {"three kinds after nothing", {{&a, here, white}, {&b, here, white}, {&c, here, red}}},
    };
    LabelBatches kept;
    for (const auto &pass : passes) {
        Fill(kept, pass.calls);
        LabelBatches fresh;
        Fill(fresh, pass.calls);
        EXPECT_EQ(kept.Lines(), fresh.Lines()) << pass.what;
        EXPECT_EQ(kept.Triangles(), fresh.Triangles()) << pass.what;
        EXPECT_EQ(kept.Lines().size(), pass.calls.size() * 2 * LabelBatches::FloatsPerVertex) << pass.what;
    }
}

// A line or a triangle goes only where the GL would clip all of it away:
// every corner beyond one and the same plane of the view volume.
TEST(LabelBatches, LeaveOutWhatLiesWhollyBeyondOnePlaneOfTheView)
{
    const struct {
        const char *what;
        std::vector<float> lines, triangles;
        size_t linesKept, trianglesKept;
    } cases[] = {
        {"inside", {0, 0, 0.5f, 0.5f}, {0, 0, 0.5f, 0, 0, 0.5f}, 1, 1},
        {"beyond the right", {1.5f, 0, 2, 0.5f}, {1.5f, 0, 2, 0, 1.5f, 0.5f}, 0, 0},
        {"beyond the left", {-1.5f, 0, -2, 0.5f}, {-1.5f, 0, -2, 0, -1.5f, 0.5f}, 0, 0},
        {"beyond the top", {0, 1.5f, 0.5f, 2}, {0, 1.5f, 0.5f, 1.5f, 0, 2}, 0, 0},
        {"beyond the bottom", {0, -1.5f, 0.5f, -2}, {0, -1.5f, 0.5f, -1.5f, 0, -2}, 0, 0},
        {"across the right edge", {0.5f, 0, 1.5f, 0}, {0.5f, 0, 1.5f, 0, 1.5f, 0.5f}, 1, 1},
        {"beyond two different edges", {1.5f, 0, 0, 1.5f}, {1.5f, 0, 0, 1.5f, 1.5f, 1.5f}, 1, 1},
        {"on the edge", {1, 0, 1, 0.5f}, {1, 0, 1, 0.5f, 1, -0.5f}, 1, 1},
        {"one line in, one out", {0, 0, 0.5f, 0.5f, 3, 0, 3, 1}, {}, 1, 0},
    };
    for (const auto &c : cases) {
        for (const float z : {-0.5f, 2.0f, -2.0f}) {  // inside the depth range, beyond the far, before the near plane
            const bool depthInside = z == -0.5f;
            LabelBatches batches;
            batches.Begin();
            batches.Add({c.lines, c.triangles, 7}, MovedBy(0, 0, z), {1, 1, 1, 1});
            batches.End();
            const std::string what = std::string(c.what) + ", z " + std::to_string(z);
            EXPECT_EQ(batches.Lines().size(), (depthInside ? c.linesKept : 0) * 2 * LabelBatches::FloatsPerVertex)
                << what;
            EXPECT_EQ(batches.Triangles().size(),
                      (depthInside ? c.trianglesKept : 0) * 3 * LabelBatches::FloatsPerVertex)
                << what;
        }
    }
}

}  // namespace
