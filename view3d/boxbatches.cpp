#include "view3d/boxbatches.h"

#include "view3d/boxshape.h"
#include "view3d/eyecoordinates.h"
#include "view3d/texturebind.h"

#include <GL/gl.h>
#include <algorithm>

namespace {

// Four corners behind the eye, which every array ends with. Mesa's software
// GL sends a draw whose vertices all lie in the view volume down a shortcut
// past clipping that rounds the lit colours unlike the path the GL takes
// for a box under a matrix of its own; an array with one vertex to clip
// takes that same path, and the quad itself is clipped away whole.
constexpr float ClipAnchor[4][BoxBatches::FloatsPerVertex] = {
    {0, 0, 0, 0, 1, -1, -1, 1}, {1, 0, 0, 0, 1, 1, -1, 1}, {1, 1, 0, 0, 1, 1, 1, 1}, {0, 1, 0, 0, 1, -1, 1, 1}};

// The box's eight corners, numbered by their signs: x, y, z from the high
// bit down, set where the coordinate is positive.
int CornerNumber(Vec3 corner) { return (corner.x > 0) * 4 + (corner.y > 0) * 2 + (corner.z > 0); }

Vec3 Corner(int number)
{
    return {number & 4 ? 1.0f : -1.0f, number & 2 ? 1.0f : -1.0f, number & 1 ? 0.5f : -0.5f};
}

bool SameBatch(const PlacedBox &a, const PlacedBox &b) { return a.texture == b.texture && a.colour == b.colour; }

bool Holds(const BoxBatches::Batch &batch, const PlacedBox &box)
{
    return batch.texture == box.texture && batch.colour == box.colour;
}

bool SamePlace(const PlacedBox &a, const PlacedBox &b) { return a.position == b.position && a.angle == b.angle; }

}  // namespace

// The box's matrix as glTranslatef and glRotatef would leave it under the
// camera, then every face's normal and corners through it (each of the
// eight corners once); false where a corner's eye point, projected, would
// not give the clip coordinates of the box's own matrix.
bool BoxBatches::WriteBox(const PlacedBox &box, BoxVertices &out) const
{
    const GlMatrix place = TurnedAboutY(Translated(camera_, box.position), box.angle);
    const NormalInverse normals = InverseForNormals(place);
    const GlMatrix clipMatrix = Product(projection_, place);
    std::array<Vec3, 8> corners;
    bool exact = true;
    for (int k = 0; k < 8; ++k) {
        corners[size_t(k)] = EyePoint(place, Corner(k));
        exact = exact && ProjectsAlike(projection_, corners[size_t(k)], clipMatrix, Corner(k));
    }
    float *v = out.data();
    for (const Face &face : BoxFaces) {
        const Vec3 normal = normals.Normal(face.normal);
        for (int i = 0; i < 4; ++i, v += FloatsPerVertex) {
            const Vec3 corner = corners[size_t(CornerNumber(face.corners[i]))];
            const float vertex[FloatsPerVertex] = {FaceTexCoords[i][0], FaceTexCoords[i][1], normal.x, normal.y,
                                                   normal.z, corner.x, corner.y, corner.z};
            std::copy(std::begin(vertex), std::end(vertex), v);
        }
    }
    return exact;
}

void BoxBatches::Rebuild(std::span<const PlacedBox> boxes)
{
    for (Batch &batch : batches_)
        batch.vertices.clear();
    slots_.resize(boxes.size());
    apart_.clear();
    BoxVertices vertices;
    size_t used = 0, last = 0;
    for (size_t k = 0; k < boxes.size(); ++k) {
        const PlacedBox &box = boxes[k];
        if (!WriteBox(box, vertices)) {
            slots_[k] = {0, 0, true};
            apart_.push_back(k);
            continue;
        }
        if (used == 0 || !Holds(batches_[last], box)) {
            last = 0;
            while (last < used && !Holds(batches_[last], box))
                ++last;
            if (last == used) {
                if (used == batches_.size())
                    batches_.emplace_back();
                batches_[used].texture = box.texture;
                batches_[used++].colour = box.colour;
            }
        }
        std::vector<float> &out = batches_[last].vertices;
        slots_[k] = {last, out.size(), false};
        out.insert(out.end(), vertices.begin(), vertices.end());
    }
    batches_.resize(used);
    for (Batch &batch : batches_)
        for (const auto &corner : ClipAnchor)
            batch.vertices.insert(batch.vertices.end(), std::begin(corner), std::end(corner));
}

// The boxes that moved or turned computed again where they stand in the
// arrays; false where one of them is to be kept apart now, or no longer,
// which takes a rebuild.
bool BoxBatches::RewriteMoved(std::span<const PlacedBox> boxes)
{
    BoxVertices vertices;
    for (size_t k = 0; k < boxes.size(); ++k) {
        if (SamePlace(boxes[k], built_[k]))
            continue;
        const bool inArrays = WriteBox(boxes[k], vertices);
        if (inArrays == slots_[k].apart)
            return false;
        if (inArrays)
            std::copy(vertices.begin(), vertices.end(), batches_[slots_[k].batch].vertices.data() + slots_[k].offset);
    }
    return true;
}

void BoxBatches::Build(std::span<const PlacedBox> boxes, const GlMatrix &camera, const GlMatrix &projection)
{
    projection_ = projection;
    const bool sameArrays = camera == camera_ && boxes.size() == built_.size() &&
                            std::equal(boxes.begin(), boxes.end(), built_.begin(), SameBatch);
    camera_ = camera;
    if (!sameArrays || !RewriteMoved(boxes))
        Rebuild(boxes);
    built_.assign(boxes.begin(), boxes.end());
}

// Each box kept apart as one draw under its own matrix: its texture bound,
// its colour (colours' own where it holds one), its display list.
void BoxBatches::DrawApart(std::span<const Rgba> colours, unsigned boxList) const
{
    glMatrixMode(GL_MODELVIEW);
    for (const size_t k : apart_) {
        const PlacedBox &box = built_[k];
        BindNearest(box.texture);
        glColor4fv((k < colours.size() ? colours[k] : box.colour).data());
        glPushMatrix();
        glTranslatef(box.position.x, box.position.y, box.position.z);
        glRotatef(box.angle, 0, 1, 0);
        glCallList(boxList);
        glPopMatrix();
    }
}

void BoxBatches::Draw(unsigned boxList) const
{
    {
        const EyeCoordinates eye;
        for (const Batch &batch : batches_) {
            BindNearest(batch.texture);
            glColor4fv(batch.colour.data());
            glInterleavedArrays(GL_T2F_N3F_V3F, 0, batch.vertices.data());
            glDrawArrays(GL_QUADS, 0, GLsizei(batch.vertices.size() / FloatsPerVertex));
        }
    }
    DrawApart({}, boxList);
}

void BoxBatches::DrawInColours(std::span<const Rgba> colours, unsigned boxList) const
{
    DrawArraysInColours(colours);
    DrawApart(colours, boxList);
}

void BoxBatches::DrawArraysInColours(std::span<const Rgba> colours) const
{
    const EyeCoordinates eye;
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_NORMAL_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
    for (size_t b = 0; b < batches_.size(); ++b) {
        const Batch &batch = batches_[b];
        const size_t vertexCount = batch.vertices.size() / FloatsPerVertex;
        colours_.assign(vertexCount * 4, 0.0f);
        for (size_t k = 0; k < slots_.size() && k < colours.size(); ++k) {
            if (slots_[k].apart || slots_[k].batch != b)
                continue;
            float *out = colours_.data() + slots_[k].offset / FloatsPerVertex * 4;
            for (int v = 0; v < VerticesPerBox; ++v, out += 4)
                std::copy(colours[k].begin(), colours[k].end(), out);
        }
        constexpr GLsizei stride = FloatsPerVertex * sizeof(float);
        glNormalPointer(GL_FLOAT, stride, batch.vertices.data() + 2);
        glVertexPointer(3, GL_FLOAT, stride, batch.vertices.data() + 5);
        glColorPointer(4, GL_FLOAT, 0, colours_.data());
        glDrawArrays(GL_QUADS, 0, GLsizei(vertexCount));
    }
}
