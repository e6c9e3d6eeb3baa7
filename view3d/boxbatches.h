#pragma once

#include "model/vec3.h"

#include <span>
#include <vector>

// A box to draw: where it stands, its turn about the vertical axis in
// degrees (as glRotatef takes it) and the texture it wears.
struct PlacedBox {
    Vec3 position;
    float angle = 0;
    unsigned texture = 0;
};

// Boxes drawn as one vertex array per texture: every box's faces turned and
// moved on the processor, so that thousands of boxes cost one draw call per
// texture instead of one call and one matrix per box.
class BoxBatches {
public:
    static constexpr int FloatsPerVertex = 8;  // texture s, t; normal; position (GL_T2F_N3F_V3F)
    static constexpr int VerticesPerBox = 24;  // six faces of four corners, drawn as quads

    struct Batch {
        unsigned texture = 0;
        std::vector<float> vertices;
    };

    // Fills the arrays with the boxes: boxes of one texture share an array,
    // in the order given, and the batches come in the order their textures
    // first do. The arrays' memory is kept for the next build.
    void Build(std::span<const PlacedBox> boxes);
    const std::vector<Batch> &Batches() const { return batches_; }
    // Draws every batch with its texture bound, in the current colour,
    // matrices and state.
    void Draw() const;

private:
    std::vector<Batch> batches_;
};
