#include "view3d/boxbatches.h"
#include "view3d/boxshape.h"

#include <QMatrix4x4>
#include <QVector3D>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Every vertex of a built batch against the box's corner, normal and
// texture coordinates carried through the matrices a display-list draw
// uses: translate to the place, then rotate about the vertical axis.
void ExpectBoxAt(const std::vector<float> &vertices, size_t box, const PlacedBox &placed, const std::string &what)
{
    QMatrix4x4 place;
    place.translate(placed.position.x, placed.position.y, placed.position.z);
    place.rotate(placed.angle, 0, 1, 0);
    QMatrix4x4 turn;
    turn.rotate(placed.angle, 0, 1, 0);
    const float *v = vertices.data() + box * BoxBatches::VerticesPerBox * BoxBatches::FloatsPerVertex;
    for (const Face &face : BoxFaces) {
        const QVector3D normal = turn.map(QVector3D(face.normal.x, face.normal.y, face.normal.z));
        for (int i = 0; i < 4; ++i, v += BoxBatches::FloatsPerVertex) {
            const QVector3D corner = place.map(QVector3D(face.corners[i].x, face.corners[i].y, face.corners[i].z));
            const float expected[8] = {FaceTexCoords[i][0], FaceTexCoords[i][1], normal.x(), normal.y(), normal.z(),
                                       corner.x(), corner.y(), corner.z()};
            for (int k = 0; k < 8; ++k)
                ASSERT_NEAR(v[k], expected[k], 1e-4f) << what << " box " << box << " value " << k;
        }
    }
}

// Boxes of one texture share an array in the order given, whatever comes
// between them; batches follow their textures' first boxes; every vertex
// is the box's own, turned and moved; a later build of fewer boxes and
// textures leaves nothing of the earlier one.
TEST(BoxBatches, EachTextureGetsOneArrayOfItsBoxesTurnedAndMoved)
{
    const std::vector<PlacedBox> boxes = {
        {{0, 0, 0}, 0, 7},        {{3, -2, 1}, 90, 9},     {{-4.5f, 1, -12}, 37.5f, 7},
        {{10, 0, 5}, -120, 7},    {{1, 2, 3}, 370, 4},     {{0.25f, -0.5f, 8}, 1e-3f, 9},
    };
    struct Case {
        const char *what;
        size_t count;  // the first count boxes are built
        std::vector<unsigned> textures;
        std::vector<std::vector<size_t>> members;  // per batch, the boxes in it
    };
    const Case cases[] = {
        {"all", boxes.size(), {7, 9, 4}, {{0, 2, 3}, {1, 5}, {4}}},
        {"the first two again", 2, {7, 9}, {{0}, {1}}},
        {"none", 0, {}, {}},
        {"all once more", boxes.size(), {7, 9, 4}, {{0, 2, 3}, {1, 5}, {4}}},
    };
    BoxBatches batches;
    for (const Case &c : cases) {
        batches.Build(std::span(boxes).first(c.count));
        ASSERT_EQ(batches.Batches().size(), c.textures.size()) << c.what;
        for (size_t b = 0; b < c.textures.size(); ++b) {
            const BoxBatches::Batch &batch = batches.Batches()[b];
            EXPECT_EQ(batch.texture, c.textures[b]) << c.what;
            ASSERT_EQ(batch.vertices.size(),
                      c.members[b].size() * BoxBatches::VerticesPerBox * BoxBatches::FloatsPerVertex)
                << c.what;
            for (size_t k = 0; k < c.members[b].size(); ++k)
                ExpectBoxAt(batch.vertices, k, boxes[c.members[b][k]], c.what);
        }
    }
}

}  // namespace
