// Clicks on the scene where an entry, a drive, a trail box or nothing
// really stands, found by projecting their drawn places with the matrices
// the scene draws with.
#include "app/forma.h"
#include "panel/fmmanazer.h"
#include "tests/support/app_fixture.h"
#include "tests/support/scene_driver.h"
#include "tests/support/scene_insides.h"

#include <QAction>
#include <QComboBox>
#include <QTest>
#include <QThread>
#include <QLabel>
#include <QWidget>
#include <GL/gl.h>
#include <gtest/gtest.h>
#include <vector>

namespace {

struct Picking : ::testing::Test {
    void SetUp() override
    {
        StartApplication();
        // The frame buffer takes the window's size with the first frame shown.
        dir.AddDir("d1");
        dir.AddDir("d2");
        for (const char *name : {"f1", "f2", "f3", "f4", "f5"})
            dir.AddFile(name);
        inner = dir.AddDir("inner");
        OpenInCurrentView(dir.Path());
        SettleObjects();
    }
    void TearDown() override { StopApplication(); }

    // The camera, still, at from, looking at to.
    static void View(Vec3 from, Vec3 to)
    {
        float yaw, pitch;
        LookAt(from, to, yaw, pitch);
        FreezeCamera(from, yaw, pitch);
    }

    static Vec3 EntryPos(const std::string &name) { return ::View().Places().entries[size_t(IndexOfName(name))].drawPos; }
    static Vec3 DrivePos(int drive) { return ::View().Places().drives.drawPos[size_t(drive)]; }

    // Starts the application again with a drive at the inner directory and
    // the scratch directory open and, everything settled, puts the camera in
    // front of that drive; returns the drive's index.
    int FaceNewDrive() const
    {
        int added = AddDrive(inner);
        OpenInCurrentView(dir.Path());
        SettleObjects();
        Vec3 drive = DrivePos(added);
        View(drive + Vec3{0, 2, 20}, drive);
        return added;
    }

    // The depth of the scratch directory on the root file system.
    int Depth() const { return int(std::count(dir.Path().begin(), dir.Path().end(), '/')); }

    ScratchDir dir;
    std::string inner;
};

QString PickedLine(int id) { return QStringLiteral("Id picked = %1").arg(id); }

TEST_F(Picking, ClickOnAnEntryMakesItCurrent)
{
    Vec3 f2 = EntryPos("f2"), d1 = EntryPos("d1");
    Vec3 between = (f2 + d1) * 0.5f;
    View(between + Vec3{3, 4, 45}, between);
    int logFrom = LogLineCount();
    ClickScene(ClientPointOf(f2));
    EXPECT_EQ(CurrentName(), "f2");
    EXPECT_EQ(FilePanel().GridRow(), Nav().CurrentIndex());
    const DrawnCounts &drawn = ::View().State().pointer.picked;
    int id = drawn.drives + drawn.trail + IndexOfName("f2") + 1;
    EXPECT_EQ(drawn.trail, Depth() - 1);
    EXPECT_TRUE(LogTexts(logFrom).contains(PickedLine(id)));
    EXPECT_EQ(::View().State().pointer.pickedIndex, id - 1);

    ClickScene(ClientPointOf(d1));
    EXPECT_EQ(CurrentName(), "d1");
    EXPECT_EQ(Nav().Depth(), Depth());
}

// The picking passes read the scene as the last frame's step left it: a
// click moves no object, no drive's spin and not the camera.
TEST_F(Picking, AClickSelectsWithoutMovingTheScene)
{
    Vec3 f2 = EntryPos("f2");
    View(f2 + Vec3{0, 0, 30}, f2);
    EntryPlace &f5 = Insides(::View()).Places().entries[size_t(IndexOfName("f5"))];
    f5.drawPos = f5.layoutPos + Vec3{0, 30, 0};  // still flying
    const Scene before = ::View().State();
    const Vec3 flying = f5.drawPos, drive = DrivePos(0);
    Insides(::View()).State().pointer.mouseX = ClientPointOf(f2).x();
    Insides(::View()).State().pointer.mouseY = ClientPointOf(f2).y();
    ::View().Input().Click();
    EXPECT_EQ(CurrentName(), "f2");
    EXPECT_EQ(f5.drawPos, flying);
    EXPECT_EQ(DrivePos(0), drive);
    EXPECT_EQ(::View().State().spinAngle, before.spinAngle);
    EXPECT_EQ(::View().State().camera.cameraPos, before.camera.cameraPos);
    EXPECT_EQ(::View().State().camera.heading.yaw, before.camera.heading.yaw);
    EXPECT_EQ(::View().State().camera.view.lookAt, before.camera.view.lookAt);
}

// A click picks with the sway of the frame it was made on, however long
// after that frame it comes: beside a box turned edge-on it finds nothing,
// at the same point with the box turned face-on it finds the box (a sway
// read from the clock at the click would have turned the box 45 degrees on).
TEST_F(Picking, AClickPicksWithTheSwayOfTheFrameShown)
{
    Nav().SelectEntry(IndexOfName("f1"));
    const Vec3 f2 = EntryPos("f2");
    View(f2 + Vec3{0, 0, 12}, f2);
    const QPoint beside = ClientPointOf(f2 + Vec3{0.8f, 0, 0});
    for (float turn : {90.0f, 0.0f}) {
        Insides(::View()).State().spinAngle = turn - 10 * f2.x - 10 * f2.y;
        ASSERT_TRUE(::View().MakeGlCurrent());
        ::View().DrawScene(PassKind::Render);
        QThread::msleep(750);
        Insides(::View()).State().pointer.mouseX = beside.x();
        Insides(::View()).State().pointer.mouseY = beside.y();
        ::View().Input().Click();
        EXPECT_EQ(CurrentName(), turn == 0 ? "f2" : "f1") << "box turned " << turn << " degrees";
    }
}

TEST_F(Picking, ClickOnADriveShowsTheDriveLevelWithThatDriveCurrent)
{
    int added = FaceNewDrive();
    ClickScene(ClientPointOf(DrivePos(added)));
    EXPECT_EQ(Nav().Depth(), 0);
    EXPECT_EQ(Nav().Drives().currentDrive, added);
    EXPECT_EQ(::View().State().pointer.pickedIndex, added);
    EXPECT_EQ(MainWindow().PathPanel().text(), QStringLiteral(" Výber disku"));

    ClickScene(ClientPointOf(DrivePos(0)));
    EXPECT_EQ(Nav().Depth(), 0);
    EXPECT_EQ(Nav().Drives().currentDrive, 0);
}

// The trail stands along -z from the drive; seen from the side, each box
// and the lines between them are apart on the screen.
TEST_F(Picking, ClickOnATrailBoxReadsThatDirectory)
{
    ASSERT_EQ(Nav().Listing().trail[1].name, "tmp");
    Vec3 tmpBox = ::View().Places().trail[1].drawPos;
    View({40, 12, -30}, {0, 0, -30});
    int logFrom = LogLineCount();
    ClickScene(ClientPointOf(tmpBox));
    EXPECT_TRUE(LogTexts(logFrom).contains(PickedLine(Nav().Drives().driveCount + 1)));
    EXPECT_EQ(Nav().Depth(), 2);
    EXPECT_EQ(Nav().Drives().path[0], "/tmp/");
    EXPECT_EQ(Nav().Drives().viewPath[0], "/tmp/");
    EXPECT_EQ(CurrentName(), "..");
    EXPECT_TRUE(Nav().Drives().firstActive);
    EXPECT_TRUE(MainWindow().Actions().firstViewAction->isChecked());
}

TEST_F(Picking, ClickOnTheCurrentDirectorysOwnBoxReadsItAgainFromItsFirstEntry)
{
    dir.AddFile("inner/x");
    OpenInCurrentView(inner);
    SettleObjects();
    Nav().SelectEntry(IndexOfName("x"));
    int level = Nav().Depth() - 1;
    ASSERT_EQ(Nav().Listing().trail[size_t(level)].name, "inner");
    Vec3 box = ::View().Places().trail[size_t(level)].drawPos;
    View(box + Vec3{30, 10, 5}, box);
    ClickScene(ClientPointOf(box));
    EXPECT_EQ(Nav().Drives().path[0], inner);
    EXPECT_EQ(Nav().Depth(), level + 1);
    EXPECT_EQ(Nav().CurrentIndex(), 0);
    EXPECT_EQ(ListedNames(), (std::vector<std::string>{"..", "x"}));
}

TEST_F(Picking, ClickOnNothingChangesNothingAndNeitherDoesItsDoubleClick)
{
    Nav().SelectEntry(IndexOfName("f3"));
    Vec3 f3 = EntryPos("f3");
    View(f3 + Vec3{0, 0, 30}, f3);
    QPoint corner = (::View().ClientOrigin() + QPoint(3, 3));
    int logFrom = LogLineCount();
    ClickScene(corner);
    EXPECT_TRUE(LogTexts(logFrom).contains(PickedLine(0)));
    EXPECT_EQ(::View().State().pointer.pickedIndex, -1);
    EXPECT_EQ(CurrentName(), "f3");
    ::View().Input().DoubleClick();
    EXPECT_EQ(Nav().Depth(), Depth());
    EXPECT_FALSE(LogTexts(logFrom).contains(QStringLiteral("Vstup do adresára...")));
}

// A connection line is drawn white, an identifier far above every object.
TEST_F(Picking, ClickOnAConnectionLineSelectsNothing)
{
    Nav().SelectEntry(IndexOfName("d2"));
    Vec3 between = (::View().Places().trail[1].drawPos + ::View().Places().trail[2].drawPos) * 0.5f;
    View({40, 12, -30}, {0, 0, -30});
    int logFrom = LogLineCount();
    ClickScene(ClientPointOf(between));
    EXPECT_TRUE(LogTexts(logFrom).contains(PickedLine(0xFFFFFF)));
    EXPECT_EQ(CurrentName(), "d2");
    EXPECT_EQ(Nav().Depth(), Depth());
    ::View().Input().DoubleClick();  // acts on nothing either
    EXPECT_EQ(Nav().Depth(), Depth());
    EXPECT_EQ(Nav().Drives().path[0], dir.Path());
}

TEST_F(Picking, DoubleClickOnADirectoryEntersIt)
{
    Vec3 d1 = EntryPos("d1");
    View(d1 + Vec3{0, 0, 30}, d1);
    DoubleClickScene(ClientPointOf(d1));
    EXPECT_EQ(Nav().Depth(), Depth() + 1);
    EXPECT_EQ(Nav().Drives().path[0], dir.Path() + "d1/");
}

TEST_F(Picking, DoubleClickOnADriveFromADirectoryEntersThatDrive)
{
    int added = FaceNewDrive();
    DoubleClickScene(ClientPointOf(DrivePos(added)));
    EXPECT_EQ(Nav().Depth(), 1);
    EXPECT_EQ(Nav().Drives().path[size_t(added)], inner);
    EXPECT_EQ(FilePanel().Drive->currentIndex(), added);
}

TEST_F(Picking, AClickWhileAPassIsMarkedAsDrawingGoesOnAfterOneWait)
{
    Vec3 f4 = EntryPos("f4");
    View(f4 + Vec3{0, 0, 30}, f4);
    Insides(::View()).Loop().drawingInProgress = true;  // left behind by a pass cut short
    int logFrom = LogLineCount();
    ClickScene(ClientPointOf(f4));
    EXPECT_EQ(LogTexts(logFrom).count(QStringLiteral("Waiting for end of drawing...")), 1);
    EXPECT_EQ(CurrentName(), "f4");
    EXPECT_FALSE(::View().Loop().drawingInProgress);
}

// The row read is exactly the one under the pointer: at the top edge of a
// trail box (trail boxes do not spin), the first row inside picks the box
// and the row above it does not.
TEST_F(Picking, PickReadsThePixelUnderThePointer)
{
    Vec3 tmpBox = ::View().Places().trail[1].drawPos;
    View({40, 12, -30}, {0, 0, -30});
    ::View().MakeGlCurrent();
    glDrawBuffer(GL_BACK);
    ::View().DrawScene(PassKind::Picking);
    ::View().DrawScene(PassKind::Picking);
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    const int width = viewport[2], height = viewport[3];
    std::vector<unsigned char> frame(size_t(width) * size_t(height) * 4);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, frame.data());
    auto idAt = [&](int x, int row) {
        const unsigned char *p = &frame[(size_t(row) * size_t(width) + size_t(x)) * 4];
        return p[0] + 256 * p[1] + 65536 * p[2];
    };
    const int boxId = Nav().Drives().driveCount + 1;
    QPoint centre = ClientPointOf(tmpBox);
    QPoint sceneTop = ::View().ClientOrigin();
    int x = centre.x() - sceneTop.x();
    int row = height - 1 - (centre.y() - sceneTop.y());
    ASSERT_EQ(idAt(x, row), boxId);
    while (row + 1 < height && idAt(x, row + 1) == boxId)
        ++row;
    ASSERT_LT(row + 1, height);
    int clientY = sceneTop.y() + height - 1 - row;

    int logFrom = LogLineCount();
    ClickScene({centre.x(), clientY - 1});  // the row above the box
    EXPECT_FALSE(LogTexts(logFrom).contains(PickedLine(boxId)));
    EXPECT_EQ(Nav().Depth(), Depth());
    ClickScene({centre.x(), clientY});  // the box's top row
    EXPECT_TRUE(LogTexts(logFrom).contains(PickedLine(boxId)));
    EXPECT_EQ(Nav().Depth(), 2);
}

// On a screen of high density (run with QT_SCALE_FACTOR=2 as well) the
// pointer's client pixel covers several device pixels; a click on any entry
// of a view of them all picks that entry.
struct HighDensityScreen : Picking {};

TEST_F(HighDensityScreen, AClickPicksTheEntryUnderThePointer)
{
    MainWindow().SetClientSize(800, 500);  // within the screen also at twice the density
    ASSERT_TRUE(QTest::qWaitFor([] { return MainWindow().ClientHeight() == 500; }, 5000));
    Vec3 first = EntryPos(ListedNames().front()), last = EntryPos(ListedNames().back());
    Vec3 middle = (first + last) * 0.5f;
    View(middle + Vec3{0, 0, 40}, middle);
    for (const std::string &name : ListedNames()) {
        ClickScene(ClientPointOf(EntryPos(name)));
        EXPECT_EQ(CurrentName(), name);
    }
    MainWindow().SetClientSize(1024, 768);
}

}  // namespace
