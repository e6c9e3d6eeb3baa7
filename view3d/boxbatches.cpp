#include "view3d/boxbatches.h"

#include "view3d/boxshape.h"
#include "view3d/texturebind.h"

#include <GL/gl.h>
#include <cmath>

namespace {

// Appends the box's faces, turned by the angle about the vertical axis and
// moved to its place, with their normals turned alike.
void AppendBox(const PlacedBox &box, std::vector<float> &out)
{
    const double radians = double(box.angle) * M_PI / 180.0;
    const float c = float(std::cos(radians)), s = float(std::sin(radians));
    auto turn = [&](Vec3 v) { return Vec3{c * v.x + s * v.z, v.y, -s * v.x + c * v.z}; };
    for (const Face &face : BoxFaces) {
        const Vec3 normal = turn(face.normal);
        for (int i = 0; i < 4; ++i) {
            const Vec3 corner = turn(face.corners[i]) + box.position;
            out.insert(out.end(), {FaceTexCoords[i][0], FaceTexCoords[i][1], normal.x, normal.y, normal.z, corner.x,
                                   corner.y, corner.z});
        }
    }
}

}  // namespace

void BoxBatches::Build(std::span<const PlacedBox> boxes)
{
    for (Batch &batch : batches_)
        batch.vertices.clear();
    size_t used = 0, last = 0;
    for (const PlacedBox &box : boxes) {
        if (used == 0 || batches_[last].texture != box.texture) {
            last = 0;
            while (last < used && batches_[last].texture != box.texture)
                ++last;
            if (last == used) {
                if (used == batches_.size())
                    batches_.emplace_back();
                batches_[used++].texture = box.texture;
            }
        }
        AppendBox(box, batches_[last].vertices);
    }
    batches_.resize(used);
}

void BoxBatches::Draw() const
{
    glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
    for (const Batch &batch : batches_) {
        BindNearest(batch.texture);
        glInterleavedArrays(GL_T2F_N3F_V3F, 0, batch.vertices.data());
        glDrawArrays(GL_QUADS, 0, GLsizei(batch.vertices.size() / FloatsPerVertex));
    }
    glPopClientAttrib();
}
