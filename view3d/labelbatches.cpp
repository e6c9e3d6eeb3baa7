#include "view3d/labelbatches.h"

#include <GL/gl.h>

namespace {

// Both matrices the identity for as long as the arrays draw, everything put
// back after.
class ClipCoordinates {
public:
    ClipCoordinates()
    {
        glMatrixMode(GL_PROJECTION);
        glPushMatrix();
        glLoadIdentity();
        glMatrixMode(GL_MODELVIEW);
        glPushMatrix();
        glLoadIdentity();
        glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
    }
    ~ClipCoordinates()
    {
        glPopClientAttrib();
        glPopMatrix();
        glMatrixMode(GL_PROJECTION);
        glPopMatrix();
        glMatrixMode(GL_MODELVIEW);
    }
    ClipCoordinates(const ClipCoordinates &) = delete;
    ClipCoordinates &operator=(const ClipCoordinates &) = delete;
};

constexpr GLsizei Stride = LabelBatches::FloatsPerVertex * sizeof(float);

}  // namespace

void LabelBatches::Clear()
{
    lines_.clear();
    triangles_.clear();
    runs_.clear();
}

void LabelBatches::Append(const std::vector<float> &points, bool triangles, const GlMatrix &clip, const Rgba &colour)
{
    if (points.empty())
        return;
    std::vector<float> &out = triangles ? triangles_ : lines_;
    const size_t first = out.size() / FloatsPerVertex;
    for (size_t k = 0; k + 1 < points.size(); k += 2) {
        const std::array<float, 4> p = ClipPoint(clip, points[k], points[k + 1]);
        out.insert(out.end(), {p[0], p[1], p[2], p[3], colour[0], colour[1], colour[2], colour[3]});
    }
    const size_t count = out.size() / FloatsPerVertex - first;
    if (!runs_.empty() && runs_.back().triangles == triangles)
        runs_.back().count += count;
    else
        runs_.push_back({triangles, first, count});
}

void LabelBatches::Add(const LabelLists::Shape &shape, const GlMatrix &clip, const Rgba &colour)
{
    Append(shape.lines, false, clip, colour);
    Append(shape.triangles, true, clip, colour);
}

void LabelBatches::Draw() const
{
    if (runs_.empty())
        return;
    const ClipCoordinates identity;
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
    bool triangles = !runs_.front().triangles;
    for (const Run &run : runs_) {
        if (run.triangles != triangles) {
            triangles = run.triangles;
            const std::vector<float> &vertices = triangles ? triangles_ : lines_;
            glVertexPointer(4, GL_FLOAT, Stride, vertices.data());
            glColorPointer(4, GL_FLOAT, Stride, vertices.data() + 4);
        }
        glDrawArrays(triangles ? GL_TRIANGLES : GL_LINES, GLint(run.first), GLsizei(run.count));
    }
}
