// The entries' boxes drawn from the arrays of their textures and colours,
// and their labels from the arrays of lines and triangles, give the very
// pixels of one draw per box or label kind under a matrix of its own, in
// the started program's rendering context and state. Boxes in the render
// pass (textured and lit) and in the picking pass (each box in its
// identifier's colour), under cameras straight and turned, so that some
// boxes go into the arrays and the others are kept apart and drawn under
// their own matrices.
#include "app/forma.h"
#include "tests/support/app_fixture.h"
#include "tests/support/scene_insides.h"
#include "platform/fileattributes.h"
#include "view3d/boxbatches.h"
#include "view3d/labelbatches.h"
#include "view3d/texturebind.h"

#include <GL/gl.h>
#include <GL/glu.h>
#include <gtest/gtest.h>
#include <cstdlib>
#include <vector>

namespace {

struct Camera {
    const char *what;
    Vec3 eye, lookAt;
};

// A wall of boxes as the Matrix layout stands them, some far beyond the far
// plane and some beside or behind the eye, swayed by their places; a few
// marked or current, and the directories in their own texture.
std::vector<PlacedBox> Wall(const SceneResources &resources, float spin)
{
    std::vector<PlacedBox> boxes;
    for (int row = 0; row < 14; ++row) {
        for (int column = 0; column < 11; ++column) {
            const Vec3 p{5.8f * float(column) - 29.0f, 14.5f - 5.8f * float(row), -3.3f * float(row % 4)};
            const int k = row * 11 + column;
            const unsigned texture = resources.TextureOfSlot(k % 9 == 0 ? resources.dirTexture : resources.fileTexture);
            boxes.push_back({p, spin + 10 * p.x + 10 * p.y, texture, EntryColour(k % 7 == 3, k == 40)});
        }
    }
    boxes.push_back({{0, 0, -900}, 12.5f, resources.TextureOfSlot(resources.fileTexture), {1, 1, 1, 1}});
    return boxes;
}

std::vector<unsigned char> ReadBack()
{
    GLint viewport[4] = {0, 0, 0, 0};
    glGetIntegerv(GL_VIEWPORT, viewport);
    std::vector<unsigned char> rgb(size_t(viewport[2]) * size_t(viewport[3]) * 3);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(viewport[0], viewport[1], viewport[2], viewport[3], GL_RGB, GL_UNSIGNED_BYTE, rgb.data());
    return rgb;
}

size_t DifferentPixels(const std::vector<unsigned char> &a, const std::vector<unsigned char> &b)
{
    size_t different = 0;
    for (size_t i = 0; i + 2 < a.size() && i + 2 < b.size(); i += 3)
        different += a[i] != b[i] || a[i + 1] != b[i + 1] || a[i + 2] != b[i + 2];
    return different;
}

// A cleared frame seen from the camera, in the pass's state; the camera's
// model-view matrix.
GlMatrix BeginFrame(const Camera &camera, bool picking)
{
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    gluLookAt(camera.eye.x, camera.eye.y, camera.eye.z, camera.lookAt.x, camera.lookAt.y, camera.lookAt.z, 0, 1, 0);
    if (picking) {
        glDisable(GL_TEXTURE_2D);
        glDisable(GL_LIGHTING);
    } else {
        glEnable(GL_TEXTURE_2D);
        glEnable(GL_LIGHTING);
    }
    GlMatrix m;
    glGetFloatv(GL_MODELVIEW_MATRIX, m.m.data());
    return m;
}

// One display-list call per box under its own matrix, as the scene drew
// its entries before they were batched.
std::vector<unsigned char> DrawBoxByBox(const std::vector<PlacedBox> &boxes, const Camera &camera, bool picking)
{
    BeginFrame(camera, picking);
    for (size_t i = 0; i < boxes.size(); ++i) {
        BindNearest(boxes[i].texture);
        glPushMatrix();
        glTranslatef(boxes[i].position.x, boxes[i].position.y, boxes[i].position.z);
        glRotatef(boxes[i].angle, 0, 1, 0);
        glColor4fv((picking ? PickColour(int(i) + 1) : boxes[i].colour).data());
        glCallList(View().Resources().boxList);
        glPopMatrix();
    }
    glFinish();
    return ReadBack();
}

std::vector<unsigned char> DrawBatched(BoxBatches &batches, const std::vector<PlacedBox> &boxes, const Camera &camera,
                                       bool picking)
{
    const GlMatrix cameraMatrix = BeginFrame(camera, picking);
    GlMatrix projection;
    glGetFloatv(GL_PROJECTION_MATRIX, projection.m.data());
    batches.Build(boxes, cameraMatrix, projection);
    if (picking) {
        std::vector<Rgba> colours;
        for (size_t i = 0; i < boxes.size(); ++i)
            colours.push_back(PickColour(int(i) + 1));
        batches.DrawInColours(colours, View().Resources().boxList);
    } else {
        batches.Draw(View().Resources().boxList);
    }
    glFinish();
    return ReadBack();
}

TEST(BatchedBoxes, GiveThePixelsOfOneDrawPerBoxInBothPasses)
{
    StartApplication();
    ASSERT_TRUE(View().MakeGlCurrent());
    const Camera cameras[] = {
        {"straight at the wall", {0, 0, 40}, {0, 0, 0}},
        {"turned and tilted", {-12, 9, 30}, {4, -2, -6}},
        {"close, boxes beside and behind the eye", {3, 2.5f, 4}, {-20, -5, -30}},
    };
    BoxBatches batches;
    for (const Camera &camera : cameras) {
        for (const float spin : {0.0f, 37.5f, 211.3f}) {
            const std::vector<PlacedBox> boxes = Wall(View().Resources(), spin);
            for (const bool picking : {false, true}) {
                const std::vector<unsigned char> expected = DrawBoxByBox(boxes, camera, picking);
                const std::vector<unsigned char> batched = DrawBatched(batches, boxes, camera, picking);
                EXPECT_EQ(DifferentPixels(expected, batched), 0u)
                    << camera.what << ", spin " << spin << (picking ? ", picking pass" : ", render pass") << ", "
                    << batches.Apart().size() << " boxes apart";
            }
        }
    }
    StopApplication();
}

// Labels as the scene drew them before they were batched: each kind a
// display list of its lines and then its triangles, called under its own
// matrix.
unsigned CompileShape(const LabelLists::Shape &shape)
{
    const unsigned list = glGenLists(1);
    glNewList(list, GL_COMPILE);
    glBegin(GL_LINES);
    glNormal3f(0, 0, 1);
    for (size_t k = 0; k + 1 < shape.lines.size(); k += 2)
        glVertex3f(shape.lines[k], shape.lines[k + 1], 0);
    glEnd();
    glBegin(GL_TRIANGLES);
    for (size_t k = 0; k + 1 < shape.triangles.size(); k += 2)
        glVertex3f(shape.triangles[k], shape.triangles[k + 1], 0);
    glEnd();
    glEndList();
    return list;
}

struct PlacedLabels {
    const LabelLists::Built *built;
    Vec3 at;
    float turn;  // about the vertical axis
};

DirEntry Entry(const std::string &name, int64_t size)
{
    DirEntry e;
    e.name = name;
    e.size = size;
    e.time = 0x5a3c1234;
    e.attr = AttrArchive;
    return e;
}

// The labels of entries named in the stroke font's letters and in other
// scripts (outline triangles), standing across the view at several turns,
// also across its edges and beyond them, every kind drawn from its display
// list under its own matrix and from the label arrays: the same pixels,
// lines and triangles alike.
TEST(BatchedLabels, GiveThePixelsOfOneDrawPerLabelKind)
{
    StartApplication();
    ASSERT_TRUE(View().MakeGlCurrent());
    LabelLists lists;
    const std::vector<DirEntry> entries = {Entry("soubor_17.dat", 123456), Entry("αρχείο_Москва.txt", 7),
                                           Entry("文件_ملف.dat", 98765432), Entry("Žltý kôň", 0)};
    for (size_t i = 0; i < entries.size(); ++i)
        ASSERT_TRUE(lists.Prepare(int(i), entries[i], View().Resources().Font()));
    std::vector<PlacedLabels> placed;
    for (int k = 0; k < 12; ++k)
        placed.push_back({lists.Find(k % 4, entries[size_t(k % 4)]),
                          {4.5f * float(k % 4) - 7, 5.0f - 4.0f * float(k / 4), -2.0f * float(k % 3)}, 17.0f * float(k) - 60});
    const Camera cameras[] = {{"straight", {0, 0, 18}, {0, 0, 0}},
                              {"turned and tilted", {-7, 5, 14}, {3, -1, -4}},
                              {"near, labels across the edges and beyond them", {1, 1, 6}, {1.5f, 0.5f, 0}}};
    const Rgba colours[] = {{1, 1, 1, 1}, {0.75f, 0.25f, 0.25f, 1}, {0.25f, 0.75f, 0.25f, 1}, {0.75f, 0.75f, 0.25f, 1}};
    LabelBatches batches;
    for (const Camera &camera : cameras) {
        const GlMatrix cameraMatrix = BeginFrame(camera, true);
        GlMatrix projection;
        glGetFloatv(GL_PROJECTION_MATRIX, projection.m.data());
        std::vector<unsigned> compiled;
        for (const PlacedLabels &p : placed) {
            ASSERT_NE(p.built, nullptr);
            glPushMatrix();
            glTranslatef(p.at.x, p.at.y, p.at.z);
            glRotatef(p.turn, 0, 1, 0);
            for (int kind = 0; kind < LabelKindCount; ++kind) {
                glColor4fv(colours[kind].data());
                compiled.push_back(CompileShape(p.built->Of(LabelKind(kind))));
                glCallList(compiled.back());
            }
            glPopMatrix();
        }
        glFinish();
        const std::vector<unsigned char> expected = ReadBack();
        for (const unsigned list : compiled)
            glDeleteLists(list, 1);

        BeginFrame(camera, true);
        batches.Begin();
        for (const PlacedLabels &p : placed) {
            const GlMatrix clip = Product(projection, TurnedAboutY(Translated(cameraMatrix, p.at), p.turn));
            for (int kind = 0; kind < LabelKindCount; ++kind)
                batches.Add(p.built->Of(LabelKind(kind)), clip, colours[kind]);
        }
        batches.End();
        ASSERT_FALSE(batches.Triangles().empty());
        batches.Draw();
        glFinish();
        EXPECT_EQ(DifferentPixels(expected, ReadBack()), 0u) << camera.what;
    }
    StopApplication();
}

}  // namespace
