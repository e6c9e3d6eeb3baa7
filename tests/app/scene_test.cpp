// The scene pass drawn for real (Mesa's software renderer) and read back
// pixel by pixel: picking colours, entry colours, label visibility, and
// what a pass writes into the rest of the program.
#include "app/eventlog.h"
#include "app/forma.h"
#include "app/maincommands.h"
#include "panel/fmmanazer.h"
#include "tests/support/app_fixture.h"
#include "tests/support/scene_driver.h"
#include "tests/support/scene_insides.h"
#include "view3d/labels.h"

#include <QAction>
#include <QLabel>
#include <QTest>
#include <GL/gl.h>
#include <GL/glu.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <memory>

namespace {

using Rgb = std::array<int, 3>;

struct WindowPoint {
    int x = 0, y = 0;
    bool inside = false;
};

// Projects a world point with the matrices a scene pass draws with: the
// model-view it starts from times the look-at transform of the last camera
// step, and the projection and viewport in use.
WindowPoint Project(Vec3 world)
{
    GLdouble modelView[16], projection[16];
    GLint viewport[4];
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    const ViewVectors &v = View().State().camera.view;
    gluLookAt(v.eye.x, v.eye.y, v.eye.z, v.lookAt.x, v.lookAt.y, v.lookAt.z, v.up.x, v.up.y, v.up.z);
    glGetDoublev(GL_MODELVIEW_MATRIX, modelView);
    glPopMatrix();
    glGetDoublev(GL_PROJECTION_MATRIX, projection);
    glGetIntegerv(GL_VIEWPORT, viewport);
    GLdouble x, y, z;
    gluProject(world.x, world.y, world.z, modelView, projection, viewport, &x, &y, &z);
    WindowPoint p{int(std::lround(x)), int(std::lround(y)), false};
    p.inside = z > 0 && z < 1 && p.x >= viewport[0] && p.y >= viewport[1] && p.x < viewport[0] + viewport[2] &&
               p.y < viewport[1] + viewport[3];
    return p;
}

Rgb ReadPixel(WindowPoint p)
{
    unsigned char rgba[4] = {};
    glReadBuffer(GL_BACK);
    glReadPixels(p.x, p.y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    return {rgba[0], rgba[1], rgba[2]};
}

int Identifier(Rgb c)
{
    return c[0] + 256 * c[1] + 65536 * c[2];
}

bool Near(Rgb actual, Rgb expected, int tolerance = 1)
{
    for (int i = 0; i < 3; ++i)
        if (std::abs(actual[i] - expected[i]) > tolerance)
            return false;
    return true;
}

// Pixels of one colour inside the window rectangle spanned by two world points.
int CountPixels(Vec3 corner1, Vec3 corner2, Rgb colour)
{
    WindowPoint a = Project(corner1), b = Project(corner2);
    int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y), w = std::abs(a.x - b.x) + 1, h = std::abs(a.y - b.y) + 1;
    std::vector<unsigned char> rgba(size_t(w) * size_t(h) * 4);
    glReadBuffer(GL_BACK);
    glReadPixels(x0, y0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    int n = 0;
    for (size_t i = 0; i < rgba.size(); i += 4)
        n += Near({rgba[i], rgba[i + 1], rgba[i + 2]}, colour, 2);
    return n;
}

void SetChecked(QAction *item, void (MainCommands::*toggle)(), bool checked)
{
    if (item->isChecked() != checked)
        (MainWindow().Commands().*toggle)();
    ASSERT_EQ(item->isChecked(), checked);
}

// A directory at depth 3 ("/", "tmp", the scratch directory) holding "..",
// two directories and three files, so the scene shows the drives, two trail
// objects and six entries. Each test puts the camera where it wants it.
class ScenePass : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        StartApplication();
        RunFrames(300);  // frames swapped at the final window size
        scratch = std::make_unique<ScratchDir>();
        scratch->AddDir("alfa");
        scratch->AddDir("beta");
        scratch->AddFile("jeden.txt", 1024);
        scratch->AddFile("dva.txt", 2048);
        scratch->AddFile("tri.txt", 4096);
    }
    static void TearDownTestSuite()
    {
        scratch.reset();
        StopApplication();
    }

    void SetUp() override
    {
        OpenInCurrentView(scratch->Path());
        ASSERT_EQ(Nav().Depth(), 3);
        ASSERT_EQ(Nav().Listing().count, 6);
        ASSERT_EQ(Nav().Listing().items[0]->name, "..");
        ASSERT_TRUE(View().MakeGlCurrent());
        SettleEverything();
    }

    void TearDown() override
    {
        SetChecked(MainWindow().Actions().texturingAction, &MainCommands::ToggleTexturing, true);
        SetChecked(MainWindow().Actions().lightingAction, &MainCommands::ToggleLighting, true);
        ShowLabels({RenderSwitch::Names, RenderSwitch::Attributes, RenderSwitch::Sizes, RenderSwitch::Dates}, true);
    }

    static void ShowLabels(std::initializer_list<RenderSwitch> labels, bool shown)
    {
        for (RenderSwitch label : labels)
            View().SetSwitch(label, shown);
    }

    static void SettleEverything()
    {
        ScenePlaces::Drives &drives = Insides(View()).Places().drives;
        for (int i = 0; i < Nav().Drives().driveCount; ++i)
            drives.drawPos[i] = drives.layoutPos[i];
        for (int k = 0; k < Nav().Depth(); ++k)
            Insides(View()).Places().trail[k].drawPos = Insides(View()).Places().trail[k].layoutPos;
        for (int i = 0; i < Nav().Listing().count; ++i)
            Insides(View()).Places().entries[i].drawPos = Insides(View()).Places().entries[i].layoutPos;
    }

    // The camera offset from a point, looking along -z (front) or straight
    // down (above).
    enum Viewpoint { Front, Above };
    static void LookAt(Vec3 target, Viewpoint viewpoint = Front, float distance = 8)
    {
        FreezeCamera(target + (viewpoint == Front ? Vec3{0, 0, distance} : Vec3{0, distance, 0}), 0,
                     viewpoint == Front ? 0 : -90);
    }

    static void PureColours()
    {
        SetChecked(MainWindow().Actions().texturingAction, &MainCommands::ToggleTexturing, false);
        SetChecked(MainWindow().Actions().lightingAction, &MainCommands::ToggleLighting, false);
    }

    static std::unique_ptr<ScratchDir> scratch;
};

std::unique_ptr<ScratchDir> ScenePass::scratch;

TEST_F(ScenePass, PickingDrawsEveryDriveTrailObjectAndEntryInItsIdentifierColour)
{
    const DriveTable &drives = Nav().Drives();
    const ScenePlaces::Drives &drivePlaces = View().Places().drives;
    struct Object {
        Vec3 place;
        Viewpoint viewpoint;  // trail objects are seen from above, clear of the lines joining them
        int id;
    };
    std::vector<Object> objects;
    int id = 0;
    for (int i = 0; i < drives.driveCount; ++i)
        objects.push_back({drivePlaces.layoutPos[i], Front, ++id});
    for (int k = 1; k < Nav().Depth(); ++k)
        objects.push_back({View().Places().trail[k].layoutPos, Above, ++id});
    for (int i = 0; i < Nav().Listing().count; ++i)
        objects.push_back({View().Places().entries[i].layoutPos, Front, ++id});

    for (const Object &object : objects) {
        LookAt(object.place, object.viewpoint);
        View().DrawScene(PassKind::Picking);
        View().DrawScene(PassKind::Picking);
        WindowPoint p = Project(object.place);
        ASSERT_TRUE(p.inside) << "object " << object.id;
        EXPECT_EQ(Identifier(ReadPixel(p)), object.id) << "object " << object.id;
    }
}

TEST_F(ScenePass, PickingLabelsCarryTheirObjectsColourAndBackgroundIsZero)
{
    int id = Nav().Drives().driveCount + Nav().Depth() - 1 + 4;  // entry 3
    Vec3 place = View().Places().entries[3].layoutPos;
    LookAt(place, Front);
    View().DrawScene(PassKind::Picking);
    View().DrawScene(PassKind::Picking);
    const Rgb own{id % 256, id / 256 % 256, id / 65536};
    EXPECT_GT(CountPixels(place + Vec3{-2, 1.3f, 0}, place + Vec3{2, 2.0f, 0}, own), 10) << "date label";
    EXPECT_GT(CountPixels(place + Vec3{1.3f, -1, 0}, place + Vec3{1.9f, 1, 0}, own), 10) << "attribute column";
    EXPECT_EQ(Identifier(ReadPixel(Project(place + Vec3{0, 4, 0}))), 0) << "between the rows";
}

// Labels drawn from an entry's label lists and glyph by glyph, as before
// its lists are built, light the same pixels in both passes, in the stroke
// font and in outlines of other scripts.
TEST_F(ScenePass, LabelsFromTheirListsLookAsDrawnGlyphByGlyph)
{
    PureColours();
    Nav().SelectEntry(1);
    DirEntry &e = RecordToSetUp(4);
    const std::string name = e.name;
    LookAt(View().Places().entries[4].layoutPos, Front, 6);
    for (auto [pass, shown] : {std::pair{PassKind::Render, name}, {PassKind::Picking, name}, {PassKind::Render, std::string("Москва_東京")},
                               {PassKind::Picking, std::string("עברית_Ελληνικά")}}) {
        e.name = shown;
        e.size += 1000;  // new texts: the lists built for the old ones no longer serve
        ASSERT_EQ(View().Resources().labelLists.Find(4, e), nullptr);
        View().DrawScene(pass);
        View().DrawScene(pass);
        const std::vector<unsigned char> glyphByGlyph = ReadFrame();
        View().PrepareLabels();
        ASSERT_NE(View().Resources().labelLists.Find(4, e), nullptr);
        View().DrawScene(pass);
        View().DrawScene(pass);
        const std::vector<unsigned char> fromLists = ReadFrame();
        int lit = 0, differing = 0;
        for (size_t i = 0; i < fromLists.size(); i += 4) {
            lit += fromLists[i] + fromLists[i + 1] + fromLists[i + 2] > 0;
            differing += !std::equal(&fromLists[i], &fromLists[i + 3], &glyphByGlyph[i]);
        }
        EXPECT_GT(lit, 1000) << "pass " << int(pass) << " " << shown;
        EXPECT_LE(differing, lit / 1000) << "pass " << int(pass) << " " << shown;
    }
    e.name = name;
}

// The current entry always shows its name, unless its letters would be
// less than a pixel high: counted in the picking pass, where the name has
// its entry's colour whichever entry is current.
TEST_F(ScenePass, ANameLessThanAPixelHighIsLeftOut)
{
    ShowLabels({RenderSwitch::Names, RenderSwitch::Attributes, RenderSwitch::Sizes, RenderSwitch::Dates}, false);
    MainWindow().SetClientSize(500, 300);  // the smallest window: a viewport about 260 pixels high
    ASSERT_TRUE(QTest::qWaitFor([] { return MainWindow().ClientHeight() == 300; }, 5000));
    ASSERT_TRUE(View().MakeGlCurrent());
    GLfloat projection[16];
    glGetFloatv(GL_PROJECTION_MATRIX, projection);
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    const float pixelsPerUnitAtOne = projection[5] * float(viewport[3]) / 2;
    const EntryPlace &e = View().Places().entries[2];
    const int id = Nav().Drives().driveCount + Nav().Depth() - 1 + 3;
    // Pixels in the entry's colour with it current, less those without.
    auto namePixels = [&](float glyphPixels) {
        LookAt(e.layoutPos, Front, 0.45f * pixelsPerUnitAtOne / glyphPixels);
        auto count = [&] {
            View().DrawScene(PassKind::Picking);
            View().DrawScene(PassKind::Picking);
            const std::vector<unsigned char> frame = ReadFrame();
            int n = 0;
            for (size_t i = 0; i < frame.size(); i += 4)
                n += frame[i] + 256 * frame[i + 1] + 65536 * frame[i + 2] == id;
            return n;
        };
        Nav().SelectEntry(2);
        const int withName = count();
        Nav().SelectEntry(5);
        return withName - count();
    };
    EXPECT_GT(namePixels(1.5f), 0);
    EXPECT_EQ(namePixels(0.7f), 0);
    MainWindow().SetClientSize(1024, 768);
    ASSERT_TRUE(QTest::qWaitFor([] { return MainWindow().ClientHeight() == 768; }, 5000));
}

TEST_F(ScenePass, RenderColoursOfCurrentMarkedAndBoth)
{
    PureColours();
    Nav().SelectEntry(1);
    DirEntry &current = RecordToSetUp(1), &marked = RecordToSetUp(2);
    const std::vector<EntryPlace> &places = View().Places().entries;
    marked.marked = true;
    LookAt(View().Places().entries[2].layoutPos, Front, 20);
    View().DrawScene(PassKind::Render);
    EXPECT_TRUE(Near(ReadPixel(Project(places[1].layoutPos)), {128, 128, 255}));
    EXPECT_TRUE(Near(ReadPixel(Project(places[2].layoutPos)), {255, 255, 38}));
    EXPECT_TRUE(Near(ReadPixel(Project(places[3].layoutPos)), {255, 255, 255}));

    current.marked = true;
    View().DrawScene(PassKind::Render);
    EXPECT_TRUE(Near(ReadPixel(Project(places[1].layoutPos)), {128, 255, 128}));
    current.marked = marked.marked = false;
}

TEST_F(ScenePass, CurrentDriveIsLightYellowAtTheDriveLevel)
{
    PureColours();
    const DriveTable &drives = Nav().Drives();
    const ScenePlaces::Drives &drivePlaces = View().Places().drives;
    Nav().ShowDriveLevel();
    LookAt(drivePlaces.layoutPos[drives.currentDrive], Front);
    View().DrawScene(PassKind::Render);
    EXPECT_TRUE(Near(ReadPixel(Project(drivePlaces.layoutPos[drives.currentDrive])), {255, 255, 128}));
}

TEST_F(ScenePass, LabelsOfAFlyingEntryAppearOnceItIsNear)
{
    PureColours();
    Nav().SelectEntry(0);
    EntryPlace &e = Insides(View()).Places().entries[4];
    const Rgb dateColour{64, 191, 64};
    // Where the date label of an entry drawn at p stands.
    auto datePixels = [&](Vec3 p) {
        EXPECT_TRUE(Project(p + Vec3{-2, 1.3f, 0}).inside && Project(p + Vec3{2, 2.0f, 0}).inside);
        return CountPixels(p + Vec3{-2, 1.3f, 0}, p + Vec3{2, 2.0f, 0}, dateColour);
    };
    Vec3 place = e.layoutPos;
    LookAt(place + Vec3{0, -5, 0}, Front, 30);

    // Below its place, and still more than levelGap / 2 away after this pass's step.
    Vec3 flying = place + Vec3{0, -11, 0};
    e.drawPos = flying;
    View().DrawScene(PassKind::Render);
    EXPECT_EQ(datePixels(flying), 0);

    e.drawPos = place + Vec3{0, -0.5f, 0};
    View().DrawScene(PassKind::Render);
    EXPECT_GT(datePixels(place + Vec3{0, -0.5f, 0}), 10);
}

TEST_F(ScenePass, LabelsReachingIntoTheViewAreDrawnThoughTheirEntryIsOutside)
{
    PureColours();
    Nav().SelectEntry(0);
    Vec3 place = View().Places().entries[1].layoutPos;
    GLfloat projection[16];
    glGetFloatv(GL_PROJECTION_MATRIX, projection);
    const float distance = 10, halfWidth = distance / projection[0];
    // The entry's centre 0.8 units left of the view, its attribute column
    // (1.5 to its right) 0.7 units inside.
    LookAt(place + Vec3{halfWidth + 0.8f, 0, 0}, Front, distance);
    View().DrawScene(PassKind::Render);
    ASSERT_FALSE(Project(place).inside);
    ASSERT_TRUE(Project(place + Vec3{1.2f, 0, 0}).inside);
    EXPECT_GT(CountPixels(place + Vec3{1.2f, -1.2f, 0}, place + Vec3{2.0f, 1.2f, 0}, {191, 64, 64}), 10);
}

TEST_F(ScenePass, NameSwitchLeavesTheCurrentEntrysName)
{
    PureColours();
    ShowLabels({RenderSwitch::Attributes, RenderSwitch::Sizes, RenderSwitch::Dates}, false);
    ShowLabels({RenderSwitch::Names}, false);
    Nav().SelectEntry(1);
    auto namePixels = [](const EntryPlace &e) {
        return CountPixels(e.layoutPos + Vec3{-2.5f, -2.3f, 0}, e.layoutPos + Vec3{2.5f, -1.6f, 0}, {255, 255, 255});
    };
    LookAt(View().Places().entries[1].layoutPos, Front, 20);
    View().DrawScene(PassKind::Render);
    EXPECT_EQ(namePixels(View().Places().entries[2]), 0);
    EXPECT_GT(CountPixels(View().Places().entries[1].layoutPos + Vec3{-2.5f, -2.3f, 0},
                          View().Places().entries[1].layoutPos + Vec3{2.5f, -1.6f, 0}, {128, 128, 255}),
              5);
    ShowLabels({RenderSwitch::Names}, true);
    View().DrawScene(PassKind::Render);
    EXPECT_GT(namePixels(View().Places().entries[2]), 5);
}

TEST_F(ScenePass, EveryStepEasesEachObjectOneSixteenthToOneTwentyThirdOfTheWay)
{
    ScenePlaces::Drives &drives = Insides(View()).Places().drives;
    for (int round = 0; round < 20; ++round) {
        EntryPlace &e = Insides(View()).Places().entries[5];
        e.drawPos = e.layoutPos + Vec3{46, -23, 69};
        drives.drawPos[0] = drives.layoutPos[0] + Vec3{-23, 46, 0};
        View().StepScene();
        // The share of the distance that is left after the step.
        float entryShare = (e.layoutPos - e.drawPos).x / -46;
        float driveShare = (drives.layoutPos[0] - drives.drawPos[0]).y / -46;
        for (float share : {entryShare, driveShare}) {
            EXPECT_GE(share, 1 - 1 / 16.0f - 1e-5f);
            EXPECT_LE(share, 1 - 1 / 23.0f + 1e-5f);
        }
        EXPECT_NEAR((e.layoutPos - e.drawPos).z / -69, entryShare, 1e-5f) << "one r for all axes";
    }
}

// The light does not shade the sky: drawn lit, as it is while lighting is
// on, it has every pixel it has unlit, textured or not, in either view's
// tint. Seen straight up from high above the scene, the frame is all sky.
TEST_F(ScenePass, TheSkyLooksTheSameLitAndUnlit)
{
    auto skyFrame = [](bool lit) {
        SetChecked(MainWindow().Actions().lightingAction, &MainCommands::ToggleLighting, lit);
        View().DrawScene(PassKind::Render);
        return ReadFrame();
    };
    // Whether some pixel has the channel (0 red, 1 green) lit.
    auto shows = [](const std::vector<unsigned char> &frame, size_t channel) {
        for (size_t i = channel; i < frame.size(); i += 4)
            if (frame[i] > 0)
                return true;
        return false;
    };
    for (bool textured : {true, false}) {
        SetChecked(MainWindow().Actions().texturingAction, &MainCommands::ToggleTexturing, textured);
        for (size_t view : {0, 1}) {
            if (view == 0)
                MainWindow().Commands().SwitchToFirstView();
            else
                MainWindow().Commands().SwitchToSecondView();
            FreezeCamera({0, 80, 0}, 0, 89);
            const std::vector<unsigned char> lit = skyFrame(true), unlit = skyFrame(false);
            ASSERT_EQ(lit.size(), unlit.size());
            EXPECT_TRUE(lit == unlit) << (textured ? "textured" : "untextured") << ", view " << view + 1;
            EXPECT_EQ(shows(unlit, view), textured) << "the tint, view " << view + 1;
        }
    }
    MainWindow().Commands().SwitchToFirstView();
}

// Render and picking passes read the scene as the last step left it: the
// objects, the camera, the spin, the anchor and the settled flag stay.
TEST_F(ScenePass, PassesMoveNothing)
{
    const DriveTable &driveTable = Nav().Drives();
    ScenePlaces::Drives &drives = Insides(View()).Places().drives;
    Nav().SelectEntry(2);
    EntryPlace &current = Insides(View()).Places().entries[2];
    current.drawPos = current.layoutPos + Vec3{0, 0, 30};
    drives.drawPos[0] = drives.layoutPos[0] + Vec3{5, 5, 5};
    Insides(View()).ViewAnchor(driveTable.ActiveView()) = {1, 2, 3};
    Insides(View()).State().camera.forwardSpeed = 0.5f;
    if (!MainWindow().Actions().autoMoveAction->isChecked())
        MainWindow().Commands().ToggleAutoMove();
    const Scene before = View().State();
    const Vec3 entryBefore = current.drawPos, driveBefore = drives.drawPos[0];
    for (PassKind pass : {PassKind::Render, PassKind::Picking, PassKind::Picking, PassKind::Render})
        View().DrawScene(pass);
    const Scene &after = View().State();
    EXPECT_EQ(current.drawPos, entryBefore);
    EXPECT_EQ(drives.drawPos[0], driveBefore);
    EXPECT_EQ(View().ViewAnchor(driveTable.ActiveView()), (Vec3{1, 2, 3}));
    EXPECT_EQ(after.spinAngle, before.spinAngle);
    EXPECT_EQ(after.objectsSettled, before.objectsSettled);
    EXPECT_EQ(after.camera.cameraPos, before.camera.cameraPos);
    EXPECT_EQ(after.camera.heading.yaw, before.camera.heading.yaw);
    EXPECT_EQ(after.camera.heading.pitch, before.camera.heading.pitch);
    EXPECT_EQ(after.camera.view.eye, before.camera.view.eye);
    EXPECT_EQ(after.camera.forwardSpeed, 0.5f);
    Insides(View()).State().camera.forwardSpeed = 0;
}

TEST_F(ScenePass, CurrentObjectsPlaceBecomesTheAnchorAndSettlingIsReported)
{
    const DriveTable &drives = Nav().Drives();
    ViewNumber view = drives.ActiveView();
    Nav().SelectEntry(2);
    EntryPlace &current = Insides(View()).Places().entries[2];

    // Still beyond levelGap / 1.5 also after its own easing step.
    current.drawPos = current.layoutPos + Vec3{0, 0, 15};
    View().StepScene();
    EXPECT_FALSE(View().State().objectsSettled);
    EXPECT_EQ(View().ViewAnchor(view), current.layoutPos);

    current.drawPos = current.layoutPos + Vec3{0, 13, 0};
    View().StepScene();
    EXPECT_TRUE(View().State().objectsSettled);

    Nav().ShowDriveLevel();
    current.drawPos = current.layoutPos + Vec3{0, 0, 40};
    Insides(View()).State().objectsSettled = false;
    View().StepScene();
    EXPECT_TRUE(View().State().objectsSettled);
    EXPECT_EQ(View().ViewAnchor(view), View().Places().drives.layoutPos[drives.currentDrive]);
}

TEST_F(ScenePass, PassCompletesWithATimeThatIsNoDateAndWritesNoLogLines)
{
    RecordToSetUp(3).time = 0;
    Nav().SelectEntry(3);
    LookAt(View().Places().entries[3].layoutPos, Front);
    int logLines = MainWindow().LogLines().Count();
    GLint stackBefore = 0, stackAfter = 0;
    glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &stackBefore);
    for (PassKind pass : {PassKind::Render, PassKind::Picking, PassKind::Render}) {
        EXPECT_TRUE(View().DrawScene(pass));
        EXPECT_FALSE(View().Loop().drawingInProgress);
    }
    View().StepScene();
    EXPECT_EQ(MainWindow().LogLines().Count(), logLines);
    glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &stackAfter);
    EXPECT_EQ(stackAfter, stackBefore);
}

}  // namespace
