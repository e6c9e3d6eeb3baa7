// Pictures over their boxes' front and back faces: each corner carried
// into eye coordinates through the matrices a box is drawn with under the
// camera, fitted inside the face with the
// picture's proportions and lifted off it, the picture upright from either side.
#include "view3d/picturedecals.h"
#include "view3d/boxshape.h"

#include <QMatrix4x4>
#include <QVector3D>
#include <gtest/gtest.h>

namespace {

TEST(PictureDecals, EachPictureLiesOnItsBoxsFrontAndBackFacesInItsPagesArray)
{
    struct Case {
        const char *what;
        PlacedPicture picture;
    };
    const Case cases[] = {
        {"wide, unturned", {{0, 0, 0}, 0, {0, {0.25f, 0.5f, 0.5f, 0.75f}, 1, 0.5f}, {1, 1, 1, 1}}},
        {"tall, turned and moved", {{3, -2, 7}, 37, {2, {0, 0, 0.5f, 1}, 0.75f, 1}, {1, 1, 0.15f, 1}}},
    };
    // A camera moved and turned, as a look-at leaves the model-view matrix.
    const GlMatrix camera = TurnedAboutY(Translated(GlMatrix{}, {1, -2, -9}), 25);
    PictureDecals decals;
    decals.Clear(camera);
    for (const Case &c : cases)
        decals.Add(c.picture);
    EXPECT_TRUE(decals.PageVertices(1).empty());
    for (const Case &c : cases) {
        const PlacedPicture &p = c.picture;
        const std::vector<float> &vertices = decals.PageVertices(p.look.page);
        ASSERT_EQ(vertices.size(), size_t(PictureDecals::VerticesPerPicture * PictureDecals::FloatsPerVertex)) << c.what;
        QMatrix4x4 place, turn;
        place.translate(1, -2, -9);
        place.rotate(25, 0, 1, 0);
        place.translate(p.position.x, p.position.y, p.position.z);
        place.rotate(p.angle, 0, 1, 0);
        turn.rotate(25 + p.angle, 0, 1, 0);
        const float *v = vertices.data();
        for (const Face *face : {&BoxFaces[0], &BoxFaces[5]}) {
            const QVector3D normal = turn.map(QVector3D(face->normal.x, face->normal.y, face->normal.z));
            for (int i = 0; i < 4; ++i, v += PictureDecals::FloatsPerVertex) {
                const Vec3 corner = face->corners[i];
                const QVector3D at = place.map(QVector3D(corner.x * PictureDecals::FaceFill * p.look.width,
                                                         corner.y * PictureDecals::FaceFill * p.look.height,
                                                         corner.z + face->normal.z * PictureDecals::FaceLift));
                // The bottom corners show the picture's last row, the top ones its first.
                const bool bottom = corner.y < 0;
                const bool right = (corner.x > 0) == (face->normal.z > 0);
                const float expected[12] = {right ? p.look.span.u1 : p.look.span.u0,
                                            bottom ? p.look.span.v1 : p.look.span.v0,
                                            p.colour[0], p.colour[1], p.colour[2], p.colour[3],
                                            normal.x(), normal.y(), normal.z(), at.x(), at.y(), at.z()};
                for (int k = 0; k < 12; ++k)
                    ASSERT_NEAR(v[k], expected[k], 1e-4f) << c.what << " normal z " << face->normal.z << " corner "
                                                          << i << " value " << k;
            }
        }
    }
    decals.Clear(camera);
    EXPECT_TRUE(decals.PageVertices(0).empty());
    EXPECT_TRUE(decals.PageVertices(2).empty());
}

}  // namespace
