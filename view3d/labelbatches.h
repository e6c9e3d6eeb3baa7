#pragma once

#include "view3d/glmatrix.h"
#include "view3d/labellists.h"
#include "view3d/scene_rules.h"

#include <cstdint>
#include <vector>

// The labels of one pass gathered into one array of lines and one of
// triangles, each vertex in clip coordinates computed with the GL's own
// arithmetic (view3d/glmatrix.h) and in its label's colour, so that they
// cost a draw call per run of lines or of triangles instead of one call and
// one matrix per label kind, and give the same pixels: the runs keep the
// order of drawing, which decides where two labels meet at one depth.
//
// A pass that adds the same kinds as the last one, under the same matrices
// and in the same colours, keeps the last pass's vertices instead of moving
// them again: labels stand still while only the boxes sway. The arrays are
// kept up to the first kind that differs and built anew from there.
class LabelBatches {
public:
    static constexpr int FloatsPerVertex = 8;  // position x, y, z, w; colour r, g, b, a

    // Starts a pass.
    void Begin();
    // Adds a kind's lines and triangles as the GL would draw them under
    // clip (the projection times the label's model-view matrix), in colour.
    // A line or triangle wholly beyond one plane of the view volume is left
    // out: the GL would clip all of it away.
    void Add(const LabelLists::Shape &shape, const GlMatrix &clip, const Rgba &colour);
    // Ends the pass: what the last pass added beyond this one's kinds goes.
    void End();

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
    // One kind as added, and how far the arrays reached after it.
    struct Added {
        std::uint64_t stamp;
        GlMatrix clip;
        Rgba colour;
        size_t lines, triangles, runs, lastRunCount;

        bool SameAs(std::uint64_t otherStamp, const GlMatrix &otherClip, const Rgba &otherColour) const;
    };

    void Append(const std::vector<float> &points, bool triangles, const GlMatrix &clip, const Rgba &colour);
    // Back to the arrays as they were after the first count kinds.
    void KeepFirst(size_t count);

    std::vector<float> lines_, triangles_;
    std::vector<Run> runs_;      // in the order added
    std::vector<Added> added_;   // the kinds the arrays hold, in the order added
    size_t matched_ = 0;         // how many of them this pass has added again so far
};
