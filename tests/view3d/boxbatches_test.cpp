#include "view3d/boxbatches.h"
#include "view3d/boxshape.h"

#include <QMatrix4x4>
#include <QVector3D>
#include <gtest/gtest.h>
#include <algorithm>
#include <string>
#include <vector>

namespace {

// A camera turned and moved, and a perspective projection, as the scene's
// matrices are.
QMatrix4x4 CameraMatrix()
{
    QMatrix4x4 camera;
    camera.lookAt({-6, 4, 20}, {1, -1, -3}, {0, 1, 0});
    return camera;
}

GlMatrix AsGl(const QMatrix4x4 &m)
{
    GlMatrix gl;
    std::copy(m.constData(), m.constData() + 16, gl.m.begin());
    return gl;
}

GlMatrix Projection()
{
    QMatrix4x4 p;
    p.perspective(45, 1024.0f / 728, 0.1f, 500);
    return AsGl(p);
}

// Every vertex of a built batch against the box's corner, normal and
// texture coordinates carried through the matrices a display-list draw
// uses: the camera, translate to the place, then rotate about the vertical
// axis; corners and normals in eye coordinates.
void ExpectBoxAt(const std::vector<float> &vertices, size_t box, const PlacedBox &placed, const std::string &what)
{
    QMatrix4x4 place = CameraMatrix();
    place.translate(placed.position.x, placed.position.y, placed.position.z);
    place.rotate(placed.angle, 0, 1, 0);
    QMatrix4x4 turn = CameraMatrix();
    turn.rotate(placed.angle, 0, 1, 0);
    const float *v = vertices.data() + box * BoxBatches::VerticesPerBox * BoxBatches::FloatsPerVertex;
    for (const Face &face : BoxFaces) {
        const QVector3D normal = turn.mapVector(QVector3D(face.normal.x, face.normal.y, face.normal.z));
        for (int i = 0; i < 4; ++i, v += BoxBatches::FloatsPerVertex) {
            const QVector3D corner = place.map(QVector3D(face.corners[i].x, face.corners[i].y, face.corners[i].z));
            const float expected[8] = {FaceTexCoords[i][0], FaceTexCoords[i][1], normal.x(), normal.y(), normal.z(),
                                       corner.x(), corner.y(), corner.z()};
            for (int k = 0; k < 8; ++k)
                ASSERT_NEAR(v[k], expected[k], 1e-4f) << what << " box " << box << " value " << k;
        }
    }
}

constexpr Rgba Yellow{1, 1, 0.15f, 1};

// The boxes of one batch, as the case lists them, less those kept apart.
std::vector<size_t> InArrays(const std::vector<size_t> &members, const std::vector<size_t> &apart)
{
    std::vector<size_t> left;
    for (const size_t k : members)
        if (std::find(apart.begin(), apart.end(), k) == apart.end())
            left.push_back(k);
    return left;
}

// Boxes of one texture and colour share an array in the order given,
// whatever comes between them; batches follow their first boxes; every
// vertex is the box's own, turned and moved under the camera; each array
// ends with the four corners the GL clips away; a later build of fewer
// boxes leaves nothing of the earlier one, and one with a box moved, or a
// box's colour changed, gives what a build from nothing gives. Under a
// projection that keeps eye coordinates as they are every box goes into
// the arrays; under a perspective one the boxes whose corners it would
// not put where their own matrices do are kept apart, in order, and the
// others go into the arrays as before.
TEST(BoxBatches, EachTextureAndColourGetsOneArrayOfItsBoxesTurnedAndMoved)
{
    std::vector<PlacedBox> boxes = {
        {{0, 0, 0}, 0, 7},        {{3, -2, 1}, 90, 9},     {{-4.5f, 1, -12}, 37.5f, 7},
        {{10, 0, 5}, -120, 7},    {{1, 2, 3}, 370, 4},     {{0.25f, -0.5f, 8}, 1e-3f, 9},
        {{2, 2, 2}, 45, 7, Yellow},
    };
    std::vector<PlacedBox> moved = boxes;
    moved[2].position.x += 1.5f;
    moved[3].angle += 10;
    std::vector<PlacedBox> recoloured = boxes;
    recoloured[0].colour = Yellow;
    struct Batch {
        unsigned texture;
        std::vector<size_t> members;  // the boxes in it, where none is kept apart
    };
    struct Case {
        const char *what;
        const std::vector<PlacedBox> *boxes;
        size_t count;  // the first count boxes are built
        std::vector<Batch> batches;
    };
    const Case cases[] = {
        {"all", &boxes, boxes.size(), {{7, {0, 2, 3}}, {9, {1, 5}}, {4, {4}}, {7, {6}}}},
        {"two moved", &moved, boxes.size(), {{7, {0, 2, 3}}, {9, {1, 5}}, {4, {4}}, {7, {6}}}},
        {"the first two again", &boxes, 2, {{7, {0}}, {9, {1}}}},
        {"none", &boxes, 0, {}},
        {"all once more", &boxes, boxes.size(), {{7, {0, 2, 3}}, {9, {1, 5}}, {4, {4}}, {7, {6}}}},
        {"the first one yellow", &recoloured, boxes.size(), {{7, {0, 6}}, {9, {1, 5}}, {7, {2, 3}}, {4, {4}}}},
    };
    const struct {
        const char *what;
        GlMatrix projection;
        bool someApart;
    } projections[] = {{"kept as they are", GlMatrix{}, false}, {"perspective", Projection(), true}};
    for (const auto &projection : projections) {
        BoxBatches batches;
        for (const Case &c : cases) {
            const std::string what = std::string(projection.what) + ", " + c.what;
            const std::span<const PlacedBox> built = std::span(*c.boxes).first(c.count);
            batches.Build(built, AsGl(CameraMatrix()), projection.projection);
            const std::vector<size_t> &apart = batches.Apart();
            EXPECT_TRUE(std::is_sorted(apart.begin(), apart.end())) << what;
            if (c.count == boxes.size()) {
                EXPECT_EQ(apart.empty(), !projection.someApart) << what;
            }
            size_t b = 0;
            for (const Batch &expected : c.batches) {
                const std::vector<size_t> members = InArrays(expected.members, apart);
                if (members.empty())
                    continue;
                ASSERT_LT(b, batches.Batches().size()) << what;
                const BoxBatches::Batch &batch = batches.Batches()[b++];
                EXPECT_EQ(batch.texture, expected.texture) << what;
                EXPECT_EQ(batch.colour, (*c.boxes)[members[0]].colour) << what;
                ASSERT_EQ(batch.vertices.size(),
                          (members.size() * BoxBatches::VerticesPerBox + 4) * BoxBatches::FloatsPerVertex)
                    << what;
                for (size_t k = batch.vertices.size() - 4 * BoxBatches::FloatsPerVertex; k < batch.vertices.size();
                     k += BoxBatches::FloatsPerVertex)
                    EXPECT_GT(batch.vertices[k + 7], 0) << what << ": the last corners stand behind the eye";
                for (size_t k = 0; k < members.size(); ++k)
                    ExpectBoxAt(batch.vertices, k, (*c.boxes)[members[k]], what);
            }
            EXPECT_EQ(b, batches.Batches().size()) << what;
            BoxBatches again;
            again.Build(built, AsGl(CameraMatrix()), projection.projection);
            EXPECT_EQ(again.Apart(), apart) << what;
            for (size_t k = 0; k < batches.Batches().size() && k < again.Batches().size(); ++k)
                EXPECT_EQ(batches.Batches()[k].vertices, again.Batches()[k].vertices) << what;
        }
    }
}

}  // namespace
