#pragma once

#include "model/vec3.h"
#include "view3d/glmatrix.h"
#include "view3d/scene_rules.h"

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
// and give the same pixels.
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
    // do; each array ends with one quad that the GL clips away. While the camera, the number of boxes and their textures and
    // colours stay, only the boxes that moved or turned are computed again.
    // The arrays' memory is kept for the next build.
    void Build(std::span<const PlacedBox> boxes, const GlMatrix &camera, const GlMatrix &projection);
    const std::vector<Batch> &Batches() const { return batches_; }

    // Draws every array with its texture bound and in its colour, under the
    // identity model-view matrix (the arrays hold eye coordinates), with
    // the state otherwise as it is.
    void Draw() const;
    // Draws every box in a colour of its own (colours holds one per box, in
    // the order built), for the picking pass: without texture coordinates.
    void DrawInColours(std::span<const Rgba> colours) const;

private:
    void Rebuild(std::span<const PlacedBox> boxes);
    void WriteBox(const PlacedBox &box, float *out) const;

    struct Slot {
        size_t batch = 0, offset = 0;  // where in which array the box's vertices begin
    };
    std::vector<Batch> batches_;
    std::vector<PlacedBox> built_;  // the boxes as last built
    std::vector<Slot> slots_;       // one per box
    GlMatrix camera_, projection_;
    mutable std::vector<float> colours_;  // per vertex, for DrawInColours
};
