#pragma once

#include "view3d/glmatrix.h"
#include "view3d/labellists.h"
#include "view3d/scene_rules.h"

#include <vector>

// The labels of one pass gathered into one array of lines and one of
// triangles, each vertex in clip coordinates computed with the GL's own
// arithmetic (view3d/glmatrix.h) and in its label's colour, so that they
// cost a draw call per run of lines or of triangles instead of one call and
// one matrix per label kind, and give the same pixels: the runs keep the
// order of drawing, which decides where two labels meet at one depth.
class LabelBatches {
public:
    static constexpr int FloatsPerVertex = 8;  // position x, y, z, w; colour r, g, b, a

    // Empties both arrays, keeping their memory for the next pass.
    void Clear();
    // Adds a kind's lines and triangles as the GL would draw them under
    // clip (the projection times the label's model-view matrix), in colour.
    void Add(const LabelLists::Shape &shape, const GlMatrix &clip, const Rgba &colour);

    const std::vector<float> &Lines() const { return lines_; }
    const std::vector<float> &Triangles() const { return triangles_; }

    // Draws the lines, then the triangles, under identity matrices, with the
    // state otherwise as it is (texturing and lighting off, as labels are).
    void Draw() const;

private:
    // Vertices first ... first + count - 1 of the lines or the triangles.
    struct Run {
        bool triangles = false;
        size_t first = 0, count = 0;
    };
    void Append(const std::vector<float> &points, bool triangles, const GlMatrix &clip, const Rgba &colour);

    std::vector<float> lines_, triangles_;
    std::vector<Run> runs_;  // in the order added
};
