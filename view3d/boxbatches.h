#pragma once

#include "model/vec3.h"
#include "view3d/glmatrix.h"
#include "view3d/scene_rules.h"

#include <array>
#include <span>
#include <vector>

// A box to draw: where it stands, its turn about the vertical axis in
// degrees (as glRotatef takes it), the texture it wears and its colour.
struct PlacedBox {
    Vec3 position;
    float angle = 0;
    unsigned texture = 0;
    Rgba colour{1, 1, 1, 1};
};

// Boxes drawn as one vertex array per texture and colour: every box's
// corners and normals carried into eye coordinates on the processor, with
// the GL's own arithmetic (view3d/glmatrix.h), so that thousands of boxes
// cost one draw call per array instead of one call and one matrix per box,
// and give the same pixels. The lighting reads the eye coordinates and the
// pixels follow the clip coordinates, which the GL takes from the product
// of projection and model-view: a box with a corner whose eye point,
// projected, misses its clip coordinates in the last bit is kept apart and
// drawn under its own matrix, as one draw of the box's display list.
class BoxBatches {
public:
    static constexpr int FloatsPerVertex = 8;  // texture s, t; normal; position (GL_T2F_N3F_V3F)
    static constexpr int VerticesPerBox = 24;  // six faces of four corners, drawn as quads

    struct Batch {
        unsigned texture = 0;
        Rgba colour{1, 1, 1, 1};
        std::vector<float> vertices;
    };

    // Fills the arrays with the boxes as seen under camera, the model-view
    // matrix they stand in: boxes of one texture and colour share an array,
    // in the order given, and the arrays come in the order their boxes first
    // do; each array ends with one quad that the GL clips away. While the
    // camera, the number of boxes, their textures and colours and the boxes
    // kept apart stay, only the boxes that moved or turned are computed
    // again. The arrays' memory is kept for the next build.
    void Build(std::span<const PlacedBox> boxes, const GlMatrix &camera, const GlMatrix &projection);
    const std::vector<Batch> &Batches() const { return batches_; }
    // The boxes kept apart, by their places in the boxes built, in order.
    const std::vector<size_t> &Apart() const { return apart_; }

    // Draws every array with its texture bound and in its colour, under the
    // identity model-view matrix (the arrays hold eye coordinates), then the
    // boxes kept apart, each the display list boxList under its own matrix
    // after the camera's, which is the model-view matrix at the call; the
    // state otherwise as it is.
    void Draw(unsigned boxList) const;
    // Draws every box in a colour of its own (colours holds one per box, in
    // the order built), for the picking pass: the arrays without texture
    // coordinates, the boxes kept apart as Draw does.
    void DrawInColours(std::span<const Rgba> colours, unsigned boxList) const;

private:
    using BoxVertices = std::array<float, VerticesPerBox * FloatsPerVertex>;
    void Rebuild(std::span<const PlacedBox> boxes);
    // The box's vertices into out; false where the box is to be kept apart.
    bool WriteBox(const PlacedBox &box, BoxVertices &out) const;
    bool RewriteMoved(std::span<const PlacedBox> boxes);
    void DrawArraysInColours(std::span<const Rgba> colours) const;
    void DrawApart(std::span<const Rgba> colours, unsigned boxList) const;

    struct Slot {
        size_t batch = 0, offset = 0;  // where in which array the box's vertices begin
        bool apart = false;
    };
    std::vector<Batch> batches_;
    std::vector<PlacedBox> built_;  // the boxes as last built
    std::vector<Slot> slots_;       // one per box
    std::vector<size_t> apart_;
    GlMatrix camera_, projection_;
    mutable std::vector<float> colours_;  // per vertex, for DrawInColours
};
