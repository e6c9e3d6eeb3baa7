#include "view3d/labelbatches.h"

#include <GL/gl.h>
#include <cstring>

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

// The planes of the view volume a clip-space point lies beyond, one bit
// each: x > w, x < -w, y > w, y < -w, z > w, z < -w.
unsigned Outside(const std::array<float, 4> &p)
{
    const float w = p[3];
    return unsigned(p[0] > w) | unsigned(p[0] < -w) << 1 | unsigned(p[1] > w) << 2 | unsigned(p[1] < -w) << 3 |
           unsigned(p[2] > w) << 4 | unsigned(p[2] < -w) << 5;
}

// Bit for bit, so that a matrix or colour counts as the same only where
// every product computed from it comes out the same.
template <typename T>
bool SameBits(const T &a, const T &b)
{
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

}  // namespace

bool LabelBatches::Added::SameAs(std::uint64_t otherStamp, const GlMatrix &otherClip, const Rgba &otherColour) const
{
    return stamp != 0 && stamp == otherStamp && SameBits(clip.m, otherClip.m) && SameBits(colour, otherColour);
}

void LabelBatches::Begin() { matched_ = 0; }

void LabelBatches::End() { KeepFirst(matched_); }

void LabelBatches::KeepFirst(size_t count)
{
    if (count >= added_.size())
        return;
    added_.resize(count);
    if (count == 0) {
        lines_.clear();
        triangles_.clear();
        runs_.clear();
        return;
    }
    const Added &last = added_.back();
    lines_.resize(last.lines);
    triangles_.resize(last.triangles);
    runs_.resize(last.runs);
    if (!runs_.empty())
        runs_.back().count = last.lastRunCount;
}

// Each primitive's corners moved into clip coordinates; one that lies
// beyond one plane of the view volume with every corner gives no fragment.
void LabelBatches::Append(const std::vector<float> &points, bool triangles, const GlMatrix &clip, const Rgba &colour)
{
    std::vector<float> &out = triangles ? triangles_ : lines_;
    const size_t first = out.size() / FloatsPerVertex;
    const size_t corners = triangles ? 3 : 2;
    std::array<std::array<float, 4>, 3> p;
    for (size_t k = 0; k + 2 * corners <= points.size(); k += 2 * corners) {
        unsigned outside = ~0u;
        for (size_t c = 0; c < corners; ++c) {
            p[c] = ClipPoint(clip, points[k + 2 * c], points[k + 2 * c + 1]);
            outside &= Outside(p[c]);
        }
        if (outside != 0)
            continue;
        for (size_t c = 0; c < corners; ++c)
            out.insert(out.end(), {p[c][0], p[c][1], p[c][2], p[c][3], colour[0], colour[1], colour[2], colour[3]});
    }
    const size_t count = out.size() / FloatsPerVertex - first;
    if (count == 0)
        return;
    if (!runs_.empty() && runs_.back().triangles == triangles)
        runs_.back().count += count;
    else
        runs_.push_back({triangles, first, count});
}

void LabelBatches::Add(const LabelLists::Shape &shape, const GlMatrix &clip, const Rgba &colour)
{
    if (matched_ < added_.size() && added_[matched_].SameAs(shape.stamp, clip, colour)) {
        ++matched_;
        return;
    }
    KeepFirst(matched_);
    Append(shape.lines, false, clip, colour);
    Append(shape.triangles, true, clip, colour);
    added_.push_back({shape.stamp, clip, colour, lines_.size(), triangles_.size(), runs_.size(),
                      runs_.empty() ? 0 : runs_.back().count});
    ++matched_;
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
