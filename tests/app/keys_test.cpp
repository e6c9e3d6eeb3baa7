// The selection keys of the 3D view: letters, arrows with their row
// arithmetic, the mirror behind the wall, Insert, the wheel, the arrow
// buttons and the drive level.
#include "app/forma.h"
#include "app/maincommands.h"
#include "panel/fmmanazer.h"
#include "tests/support/app_fixture.h"
#include "tests/support/scene_driver.h"
#include "view3d/glsurface.h"
#include "view3d/keymap.h"

#include <QAction>
#include <QCoreApplication>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

namespace {

struct Keys : ::testing::Test {
    void SetUp() override { StartFreshApplication(); }
    void TearDown() override { StopApplication(); }

    // ".." and 29 files: 30 entries, rows of 11.
    void OpenThirtyEntries()
    {
        for (int i = 0; i < 29; ++i)
            dir.AddFile(QStringLiteral("f%1").arg(i, 2, 10, QLatin1Char('0')).toStdString());
        OpenInCurrentView(dir.Path());
        ASSERT_EQ(Nav().Listing().count, 30);
    }

    ScratchDir dir;
};

void Wheel(int angle, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QPointF inside(100, 100);
    QWheelEvent event(inside, View().Surface()->mapToGlobal(inside), QPoint(), QPoint(0, angle), Qt::NoButton,
                      modifiers, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(View().Surface(), &event);
}

TEST_F(Keys, LetterVisitsTheEntriesBeginningWithItInTurn)
{
    for (const char *name : {"a1", "A3", "a2", "b"})
        dir.AddFile(name);
    OpenInCurrentView(dir.Path());
    ASSERT_EQ(ListedNames(), (std::vector<std::string>{"..", "a1", "a2", "A3", "b"}));
    std::vector<std::string> visited;
    for (int press = 0; press < 4; ++press) {
        TypeKey(Qt::Key_A);
        visited.push_back(CurrentName());
    }
    EXPECT_EQ(visited, (std::vector<std::string>{"a1", "a2", "A3", "a1"}));
    EXPECT_EQ(FilePanel().GridRow(), Nav().CurrentIndex());
    TypeKey(Qt::Key_9);  // matches nothing
    EXPECT_EQ(CurrentName(), "a1");
    TypeKey(Qt::Key_B);
    TypeKey(Qt::Key_B);  // only the current one matches
    EXPECT_EQ(CurrentName(), "b");
    TypeKey(Qt::Key_A, Qt::ControlModifier);  // keys with Ctrl are the camera's
    EXPECT_EQ(CurrentName(), "b");
}

struct RowCase {
    int key;
    int from;
    int to;
};

TEST_F(Keys, ArrowsMoveByOneOrByARowOfElevenAndNeverWrap)
{
    OpenThirtyEntries();
    const RowCase cases[] = {{VK_DOWN, 18, 29}, {VK_DOWN, 19, 19}, {VK_DOWN, 0, 11},  {VK_UP, 10, 10},
                             {VK_UP, 11, 0},    {VK_UP, 29, 18},   {VK_LEFT, 0, 0},   {VK_LEFT, 7, 6},
                             {VK_RIGHT, 29, 29}, {VK_RIGHT, 28, 29}};
    for (const RowCase &c : cases) {
        Nav().SelectEntry(c.from);
        PressKey(c.key);
        EXPECT_EQ(Nav().CurrentIndex(), c.to) << "key " << c.key << " from " << c.from;
        EXPECT_EQ(FilePanel().GridRow(), c.to);
    }
    Nav().SelectEntry(18);
    TypeKey(Qt::Key_Down);
    EXPECT_EQ(Nav().CurrentIndex(), 29);
    TypeKey(Qt::Key_Up, Qt::ControlModifier);
    EXPECT_EQ(Nav().CurrentIndex(), 29);
}

TEST_F(Keys, PlanetaryLayoutUsesTheSameRowArithmetic)
{
    OpenThirtyEntries();
    MainWindow().Commands().ShowPlanetaryLayout();
    Nav().SelectEntry(3);
    PressKey(VK_DOWN);
    EXPECT_EQ(Nav().CurrentIndex(), 14);
}

TEST_F(Keys, ArrowButtonsSendTheirKeysAndAreEnabledByTheSameLimits)
{
    OpenThirtyEntries();
    Nav().SelectEntry(18);
    StepFrames(1);
    EXPECT_TRUE(MainWindow().Actions().downButton->isEnabled());
    EXPECT_TRUE(MainWindow().Actions().upButton->isEnabled());
    MainWindow().Actions().downButton->trigger();
    EXPECT_EQ(Nav().CurrentIndex(), 29);
    StepFrames(1);
    EXPECT_FALSE(MainWindow().Actions().downButton->isEnabled());
    EXPECT_FALSE(MainWindow().Actions().rightButton->isEnabled());
    EXPECT_TRUE(MainWindow().Actions().leftButton->isEnabled());
    MainWindow().Commands().MoveLeft();
    MainWindow().Commands().MoveUp();
    EXPECT_EQ(Nav().CurrentIndex(), 17);
    Nav().SelectEntry(10);
    StepFrames(1);
    EXPECT_FALSE(MainWindow().Actions().upButton->isEnabled());
    MainWindow().Commands().MoveRight();
    EXPECT_EQ(Nav().CurrentIndex(), 11);
}

TEST_F(Keys, BehindTheWallLeftAndRightSwapInTheMatrixLayout)
{
    OpenThirtyEntries();
    Nav().SelectEntry(5);
    SettleObjects();
    Vec3 wall = View().Places().entries[size_t(Nav().CurrentIndex())].drawPos;
    FreezeCamera({wall.x, wall.y, wall.z - 30}, 180, 0);  // behind, looking along +z
    ASSERT_LT(View().State().camera.view.eye.z, wall.z);
    EXPECT_EQ(PressKey(VK_LEFT), VK_RIGHT);
    EXPECT_EQ(Nav().CurrentIndex(), 6);
    MainWindow().Commands().MoveLeft();
    EXPECT_EQ(Nav().CurrentIndex(), 7);
    EXPECT_EQ(PressKey(VK_RIGHT), VK_LEFT);
    EXPECT_EQ(Nav().CurrentIndex(), 6);
    EXPECT_EQ(PressKey(VK_UP), VK_UP);

    FreezeCamera({wall.x, wall.y, wall.z + 30}, 0, 0);  // in front again
    EXPECT_EQ(PressKey(VK_LEFT), VK_LEFT);
    EXPECT_EQ(Nav().CurrentIndex(), 5);

    MainWindow().Commands().ShowPlanetaryLayout();  // no wall in the Planetary layout
    FreezeCamera({0, -200, -500}, 0, 0);
    EXPECT_EQ(PressKey(VK_LEFT), VK_LEFT);
    EXPECT_EQ(Nav().CurrentIndex(), 4);
}

TEST_F(Keys, InsertMarksAndStepsOnButNeverMarksTheParent)
{
    dir.AddFile("one", 100);
    dir.AddFile("two", 250);
    OpenInCurrentView(dir.Path());
    ASSERT_EQ(CurrentName(), "..");
    TypeKey(Qt::Key_Insert);
    EXPECT_FALSE(Nav().Listing().items[0]->marked);
    EXPECT_EQ(CurrentName(), "one");
    EXPECT_EQ(Nav().Listing().markedCount, 0);

    Nav().SelectEntry(2);
    TypeKey(Qt::Key_Insert);  // the last entry: marked, and the selection stays
    EXPECT_TRUE(Nav().Listing().items[2]->marked);
    EXPECT_EQ(Nav().CurrentIndex(), 2);
    EXPECT_EQ(FilePanel().GridRow(), 2);
    EXPECT_EQ(Nav().Listing().markedCount, 1);
    EXPECT_EQ(Nav().Listing().markedSize, 250);

    Nav().SelectEntry(1);
    PressKey(VK_INSERT);
    EXPECT_EQ(Nav().Listing().markedCount, 2);
    EXPECT_EQ(Nav().Listing().markedSize, 350);
    EXPECT_EQ(Nav().CurrentIndex(), 2);
    PressKey(VK_INSERT);  // unmarks the last one again
    EXPECT_FALSE(Nav().Listing().items[2]->marked);
    EXPECT_EQ(Nav().Listing().markedCount, 1);
    EXPECT_EQ(Nav().Listing().markedSize, 100);
}

TEST_F(Keys, WheelMovesLikeUpAndDownAndNotWithCtrl)
{
    OpenThirtyEntries();
    int logFrom = LogLineCount();
    Wheel(-120);
    EXPECT_EQ(Nav().CurrentIndex(), 11);
    EXPECT_TRUE(LogTexts(logFrom).contains(QStringLiteral("Wheel down...")));
    Wheel(120);
    EXPECT_EQ(Nav().CurrentIndex(), 0);
    EXPECT_TRUE(LogTexts(logFrom).contains(QStringLiteral("Wheel up...")));
    Wheel(-120, Qt::ControlModifier);
    EXPECT_EQ(Nav().CurrentIndex(), 0);
}

TEST_F(Keys, DriveLevelCountsOnlyTheArrowsAlongTheDrives)
{
    AddDrive(dir.Path());
    AddDrive(dir.AddDir("second"));
    const DriveTable &drives = Nav().Drives();
    ASSERT_GE(drives.driveCount, 3);
    ASSERT_EQ(drives.currentDrive, 0);
    // Matrix: a column
    PressKey(VK_DOWN);
    EXPECT_EQ(drives.currentDrive, 1);
    PressKey(VK_RIGHT);
    PressKey(VK_LEFT);
    PressKey(VK_INSERT);
    PressKey('A');
    EXPECT_EQ(drives.currentDrive, 1);
    PressKey(VK_UP);
    PressKey(VK_UP);
    EXPECT_EQ(drives.currentDrive, 0);
    StepFrames(1);
    EXPECT_FALSE(MainWindow().Actions().upButton->isEnabled());
    EXPECT_TRUE(MainWindow().Actions().downButton->isEnabled());
    EXPECT_FALSE(MainWindow().Actions().leftButton->isEnabled());
    // Planetary: a circle; the wheel does nothing there
    MainWindow().Commands().ShowPlanetaryLayout();
    PressKey(VK_RIGHT);
    EXPECT_EQ(drives.currentDrive, 1);
    Wheel(-120);
    EXPECT_EQ(drives.currentDrive, 1);
    StepFrames(1);
    EXPECT_TRUE(MainWindow().Actions().leftButton->isEnabled());
    EXPECT_FALSE(MainWindow().Actions().downButton->isEnabled());
    EXPECT_EQ(Nav().Depth(), 0);
}

}  // namespace
