// Entering and leaving directories, going back, the drive level, the two
// views and the re-read on reactivation, driven through the running windows.
#include "app/forma.h"
#include "panel/filegrid.h"
#include "panel/fmmanazer.h"
#include "tests/support/app_fixture.h"
#include "tests/support/scene_driver.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

struct Navigation : ::testing::Test {
    void SetUp() override { StartFreshApplication(); }
    void TearDown() override { StopApplication(); }

    // The path's depth on the root file system: "/" plus one per directory.
    static int DepthOf(const std::string &path) { return int(std::count(path.begin(), path.end(), '/')); }

    ScratchDir dir;
};

TEST_F(Navigation, EnterAndLeaveWithTheKeysKeepsPathDepthTrailAndSelection)
{
    dir.AddDir("alpha");
    dir.AddDir("Beta");
    dir.AddDir("zeta");
    dir.AddFile("a.txt");
    OpenInCurrentView(dir.Path());
    const int depth = DepthOf(dir.Path());
    ASSERT_EQ(Nav().Depth(), depth);

    TypeKey(Qt::Key_Z);
    ASSERT_EQ(CurrentName(), "zeta");
    const Vec3 enteredAt = View().Places().entries[size_t(Nav().CurrentIndex())].layoutPos;
    int logFrom = LogLineCount();
    TypeKey(Qt::Key_Return);

    const std::string inner = dir.Path() + "zeta/";
    EXPECT_EQ(Nav().Depth(), depth + 1);
    EXPECT_EQ(Nav().Drives().path[0], inner);
    EXPECT_EQ(ListedNames(), std::vector<std::string>{".."});
    EXPECT_EQ(Nav().CurrentIndex(), 0);
    EXPECT_EQ(FilePanel().GridRow(), 0);
    EXPECT_EQ(Nav().Listing().trail[size_t(depth)].name, "zeta");
    EXPECT_EQ(View().Places().trail[size_t(depth)].layoutPos, enteredAt);
    QStringList lines = LogTexts(logFrom);
    ASSERT_GE(lines.size(), 2);
    EXPECT_EQ(lines[0], QStringLiteral("Vstup do adresára..."));
    EXPECT_EQ(lines[1], QStringLiteral("Vstup do adresára: ") + QString::fromStdString(inner));
    EXPECT_EQ(MainWindow().PathPanel().text(), QStringLiteral(" ") + QString::fromStdString(inner));
    EXPECT_EQ(MainWindow().Actions().firstViewButton->toolTip(), QString::fromStdString(inner));

    TypeKey(Qt::Key_Backspace);
    EXPECT_EQ(Nav().Depth(), depth);
    EXPECT_EQ(Nav().Drives().path[0], dir.Path());
    EXPECT_EQ(CurrentName(), "zeta");
    EXPECT_EQ(FilePanel().GridRow(), Nav().CurrentIndex());
    // the directory just left stands at its place at once
    EXPECT_EQ(View().Places().entries[size_t(Nav().CurrentIndex())].drawPos, View().Places().entries[size_t(Nav().CurrentIndex())].layoutPos);
}

TEST_F(Navigation, ParentEntryAndBackClimbToTheDriveLevel)
{
    OpenInCurrentView("/tmp/");
    ASSERT_EQ(Nav().Depth(), 2);
    FilePanel().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&FilePanel()));

    MainWindow().Actions().backButton->trigger();
    EXPECT_EQ(Nav().Depth(), 1);
    EXPECT_EQ(Nav().Drives().path[0], "/");
    EXPECT_EQ(CurrentName(), "tmp");
    EXPECT_EQ(IndexOfName(".."), -1);  // a drive's root lists no ".."

    MainWindow().Actions().backButton->trigger();
    EXPECT_EQ(Nav().Depth(), 0);
    EXPECT_TRUE(Nav().Drives().viewPath[0].empty());
    EXPECT_EQ(MainWindow().PathPanel().text(), QStringLiteral(" Výber disku"));
    EXPECT_EQ(MainWindow().Actions().firstViewButton->toolTip(), QStringLiteral("Výber disku"));
    EXPECT_EQ(Nav().Drives().currentDrive, Nav().Drives().viewDrive[0]);
    EXPECT_FALSE(FilePanel().isVisible());
}

TEST_F(Navigation, BackspaceAtADriveRootShowsTheDrivesAndEnterGoesBackIn)
{
    TypeKey(Qt::Key_Return);  // enters the current drive, "/"
    ASSERT_EQ(Nav().Depth(), 1);
    EXPECT_EQ(Nav().Drives().path[0], "/");
    EXPECT_EQ(Nav().CurrentIndex(), 0);
    TypeKey(Qt::Key_Backspace);
    EXPECT_EQ(Nav().Depth(), 0);
    EXPECT_EQ(MainWindow().PathPanel().text(), QStringLiteral(" Výber disku"));
}

TEST_F(Navigation, EachViewKeepsItsDirectoryAcrossSwitches)
{
    dir.AddDir("alpha");
    dir.AddDir("beta");
    dir.AddFile("beta/inside");
    OpenInCurrentView(dir.Path() + "alpha/");
    FilePanel().show();

    Nav().SwitchToSecondView();  // the second view starts at the drive level
    EXPECT_EQ(Nav().Depth(), 0);
    EXPECT_FALSE(FilePanel().isVisible());
    EXPECT_FALSE(Nav().Drives().firstActive);
    EXPECT_TRUE(MainWindow().Actions().secondViewAction->isChecked());
    EXPECT_TRUE(MainWindow().Actions().secondViewButton->isChecked());
    EXPECT_FALSE(MainWindow().Actions().firstViewAction->isChecked());
    EXPECT_TRUE(MainWindow().PathPanel().styleSheet().contains(QStringLiteral("rgb(0, 128, 0)")));
    EXPECT_EQ(MainWindow().PathPanel().text(), QStringLiteral(" Výber disku"));

    OpenInCurrentView(dir.Path() + "beta/");
    ASSERT_EQ(ListedNames(), (std::vector<std::string>{"..", "inside"}));

    Nav().SwitchToFirstView();
    EXPECT_EQ(Nav().Depth(), DepthOf(dir.Path()) + 1);
    EXPECT_EQ(ListedNames(), std::vector<std::string>{".."});
    EXPECT_EQ(Nav().Drives().path[0], dir.Path() + "alpha/");
    EXPECT_TRUE(MainWindow().PathPanel().styleSheet().contains(QStringLiteral("rgb(128, 0, 0)")));
    EXPECT_EQ(MainWindow().PathPanel().text(), QStringLiteral(" ") + QString::fromStdString(dir.Path() + "alpha/"));
    EXPECT_EQ(Nav().Listing().trail[size_t(Nav().Depth() - 1)].name, "alpha");

    int logFrom = LogLineCount();
    Nav().SwitchToFirstView();  // already current: nothing is read
    EXPECT_TRUE(LogTexts(logFrom).isEmpty());
    EXPECT_TRUE(MainWindow().Actions().firstViewAction->isChecked());

    Nav().SwitchToSecondView();
    EXPECT_EQ(ListedNames(), (std::vector<std::string>{"..", "inside"}));
    EXPECT_EQ(Nav().Drives().path[0], dir.Path() + "beta/");
}

TEST_F(Navigation, EachViewKeepsItsOwnDriveAndItsDepthOnThatDrive)
{
    dir.AddDir("alpha");
    int scratchDrive = AddDrive(dir.Path());
    OpenInCurrentView("/tmp/");
    ASSERT_EQ(Nav().Depth(), 2);

    Nav().SwitchToSecondView();
    ASSERT_EQ(Nav().Depth(), 0);
    Nav().SelectDrive(scratchDrive);
    TypeKey(Qt::Key_Return);  // enters the scratch drive at its root
    ASSERT_EQ(Nav().Depth(), 1);
    EXPECT_EQ(IndexOfName(".."), -1);
    Nav().SelectEntry(IndexOfName("alpha"));
    TypeKey(Qt::Key_Return);
    ASSERT_EQ(Nav().Depth(), 2);

    Nav().SwitchToFirstView();
    EXPECT_EQ(FilePanel().Drive->currentIndex(), 0);
    EXPECT_EQ(Nav().Depth(), 2);
    EXPECT_EQ(Nav().Listing().trail[1].name, "tmp");

    Nav().SwitchToSecondView();
    EXPECT_EQ(FilePanel().Drive->currentIndex(), scratchDrive);
    // walked on the scratch drive: its root, then alpha
    EXPECT_EQ(Nav().Depth(), 2);
    EXPECT_EQ(Nav().Listing().trail[0].name, dir.Path().substr(0, dir.Path().size() - 1));
    EXPECT_EQ(Nav().Listing().trail[1].name, "alpha");
    EXPECT_EQ(Nav().Drives().path[size_t(scratchDrive)], dir.Path() + "alpha/");
    TypeKey(Qt::Key_Backspace);
    EXPECT_EQ(Nav().Depth(), 1);
    TypeKey(Qt::Key_Backspace);
    EXPECT_EQ(Nav().Depth(), 0);
}

TEST_F(Navigation, ReReadPutsTheSelectionOnTheFirstEntry)
{
    dir.AddDir("b");
    dir.AddDir("c");
    OpenInCurrentView(dir.Path());
    Nav().SelectEntry(IndexOfName("c"));
    MainWindow().Actions().reReadAction->trigger();
    EXPECT_EQ(Nav().CurrentIndex(), 0);
    EXPECT_EQ(FilePanel().GridRow(), 0);
    EXPECT_TRUE(Nav().Drives().firstActive);
}

TEST_F(Navigation, ReturningToTheApplicationReadsTheViewAgainKeepingTheSelectedName)
{
    dir.AddDir("b");
    dir.AddDir("c");
    OpenInCurrentView(dir.Path());
    Nav().SelectEntry(IndexOfName("c"));
    ASSERT_EQ(Nav().CurrentIndex(), 2);

    ASSERT_TRUE(DeactivateApplication());
    ASSERT_TRUE(QTest::qWaitFor([] { return !View().Loop().reloadDone; }, 5000));
    dir.AddDir("a");  // made meanwhile by another program; sorts first
    ASSERT_TRUE(ReactivateApplication());
    ASSERT_TRUE(QTest::qWaitFor([] { return View().Loop().reloadDone; }, 5000));

    EXPECT_EQ(ListedNames(), (std::vector<std::string>{"..", "a", "b", "c"}));
    EXPECT_EQ(CurrentName(), "c");
    EXPECT_EQ(FilePanel().GridRow(), 3);
    EXPECT_EQ(MainWindow().cursor().shape(), Qt::PointingHandCursor);
}

TEST_F(Navigation, TrailIsNeverDeeperThanItHolds)
{
    // 100 components from "/" down, and one more directory below them
    std::string path = dir.Path();
    std::string deepest;
    for (int depth = DepthOf(path); depth <= TrailCapacity; ++depth) {
        deepest = path;
        ASSERT_EQ(mkdir((path + "d").c_str(), 0755), 0);
        path += "d/";
    }
    OpenInCurrentView(deepest);
    ASSERT_EQ(Nav().Depth(), TrailCapacity);
    Nav().SelectEntry(IndexOfName("d"));
    int logFrom = LogLineCount();
    TypeKey(Qt::Key_Return);
    EXPECT_EQ(Nav().Depth(), TrailCapacity);
    EXPECT_EQ(Nav().Drives().path[0], deepest);
    EXPECT_EQ(CurrentName(), "d");
    EXPECT_TRUE(LogTexts(logFrom).last().startsWith(QStringLiteral("Hĺbka adresárov je obmedzená na 100 úrovní")));
    TypeKey(Qt::Key_Backspace);
    EXPECT_EQ(Nav().Depth(), TrailCapacity - 1);
}

TEST_F(Navigation, EmptyListingHasNothingToActOnButBackStillClimbs)
{
    OpenInCurrentView(dir.Path() + "vanished/");
    ASSERT_EQ(Nav().Listing().count, 0);
    const int depth = Nav().Depth();
    int logFrom = LogLineCount();
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Insert, Qt::Key_Down, Qt::Key_Right, Qt::Key_A})
        TypeKey(key);
    MainWindow().Actions().actButton->trigger();
    EXPECT_EQ(Nav().Depth(), depth);
    EXPECT_EQ(Nav().Listing().markedCount, 0);
    EXPECT_FALSE(LogTexts(logFrom).contains(QStringLiteral("Vstup do adresára...")));

    // No ".." to leave through: Back and Backspace climb by the path.
    TypeKey(Qt::Key_Backspace);
    EXPECT_EQ(Nav().Depth(), depth - 1);
    EXPECT_EQ(Nav().Drives().path[0], dir.Path());
    MainWindow().Actions().backButton->trigger();
    EXPECT_EQ(Nav().Depth(), depth - 2);
}

TEST_F(Navigation, SelectionSummaryFollowsTheMarksAndThePanelKeepsItAtTheDriveLevel)
{
    dir.AddDir("alfa");
    dir.AddDir("beta");
    dir.AddFile("jeden.txt", 1024);
    dir.AddFile("dva.txt", 2048);
    dir.AddFile("tri.txt", 4096);
    OpenInCurrentView(dir.Path());
    EXPECT_EQ(MainWindow().StatusPanel(StatusPart::Selection).text(),
              QString::fromUtf8("0 kB z 7 kB v 0 z 5 označených položiek (2 adr, 3 súb)"));

    Nav().SelectEntry(IndexOfName("jeden.txt"));
    TypeKey(Qt::Key_Insert);
    const QString marked = QString::fromUtf8("1 kB z 7 kB v 1 z 5 označených položiek (2 adr, 3 súb)");
    EXPECT_EQ(MainWindow().StatusPanel(StatusPart::Selection).text(), marked);
    EXPECT_EQ(FilePanel().Stav->text(), marked);

    MainWindow().Actions().driveLevelButton->trigger();
    EXPECT_EQ(MainWindow().StatusPanel(StatusPart::Selection).text(), QString());
    EXPECT_EQ(FilePanel().Stav->text(), marked);
}

}  // namespace
