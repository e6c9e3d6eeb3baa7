// Changes made by other programs (separate processes) to a watched
// directory, one at a time and in bursts.
#include "model/liverefresh.h"
#include "platform/fstree.h"
#include "tests/support/program_run.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/tree_support.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QTest>
#include <fcntl.h>
#include <gtest/gtest.h>

namespace {

struct LiveRefreshTest : ::testing::Test {
    ScratchDir dir;
    LiveRefresh refresh;
    int due = 0;

    void SetUp() override
    {
        QObject::connect(&refresh, &LiveRefresh::refreshDue, [this] { ++due; });
    }
    // Another program makes a file in directory.
    void MakeFromOutside(const std::string &path) { RunProgram({"touch", path}, {}); }
    // Waits until a re-read is due (at most waitMs) and tells whether one came.
    bool DueWithin(int waitMs)
    {
        int before = due;
        return QTest::qWaitFor([&] { return due > before; }, waitMs);
    }
};

TEST_F(LiveRefreshTest, AChangeFromOutsideIsDueWithinASecondAndOnlyInTheShownDirectory)
{
    std::string odd = dir.AddDir("odd \xff\n name");
    std::string other = dir.AddDir("other");
    refresh.Show(odd);
    MakeFromOutside(odd + "new");
    EXPECT_TRUE(DueWithin(1000));
    RunProgram({"rm", odd + "new"}, {});
    EXPECT_TRUE(DueWithin(1000));
    RunProgram({"sh", "-c", "echo more >> \"$0\"", odd + "written"}, {});
    EXPECT_TRUE(DueWithin(1000));
    MakeFromOutside(other + "elsewhere");
    EXPECT_FALSE(DueWithin(700));

    refresh.Show("");  // the drive level shows no directory
    MakeFromOutside(odd + "later");
    EXPECT_FALSE(DueWithin(700));
}

TEST_F(LiveRefreshTest, ADirectoryDeeperThanTheLongestPathIsWatched)
{
    MakeDeepTree(dir.Path(), std::string(200, 'd'), 40, "leaf");
    std::string deep = DeepTreePath(dir.Path(), std::string(200, 'd'), 40);
    ASSERT_GT(deep.size(), 4096u);
    refresh.Show(deep);
    // Changed by a child process through its own descriptors.
    std::string removed = RunInChild([&] {
        platform::UniqueFd fd = platform::OpenDirectoryPath(deep);
        return std::to_string(unlinkat(fd.Get(), "leaf", 0));
    });
    ASSERT_EQ(removed, "0");
    EXPECT_TRUE(DueWithin(1000));
}

TEST_F(LiveRefreshTest, ABurstOfThousandsOfChangesCostsAtMostTwoReReadsASecond)
{
    std::string burst = dir.AddDir("burst");
    refresh.Show(burst);
    QProcess writer;
    writer.start("sh", {"-c", "cd \"$0\" && for i in $(seq 1 2500); do : > f$i; rm -f g$((i-1)); : > g$i; done",
                        QString::fromStdString(burst)});
    ASSERT_TRUE(writer.waitForStarted(5000));
    QElapsedTimer clock;
    clock.start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return writer.state() == QProcess::NotRunning; }, 60000));
    DueWithin(1000);  // the last change's re-read
    double seconds = clock.elapsed() / 1000.0;
    SCOPED_TRACE("burst of " + std::to_string(seconds) + " s");
    EXPECT_GE(due, 1);
    EXPECT_LE(due, int(seconds * 2) + 2);
    // Nothing more is due once the re-read followed the last change.
    int after = due;
    refresh.Show(burst);
    QTest::qWait(700);
    EXPECT_EQ(due, after);
}

TEST_F(LiveRefreshTest, NothingIsWatchedWhileAnotherApplicationIsActive)
{
    std::string shown = dir.AddDir("shown");
    refresh.Show(shown);
    refresh.SetActive(false);
    MakeFromOutside(shown + "meanwhile");
    EXPECT_FALSE(DueWithin(700));
    // The return re-reads the view anyway; what happened meanwhile is not due twice.
    refresh.SetActive(true);
    EXPECT_FALSE(DueWithin(700));
    MakeFromOutside(shown + "after return");
    EXPECT_TRUE(DueWithin(1000));
}

// Another program renames the shown directory: within its parent the new
// place is told; moved elsewhere or removed, a re-read is due (which goes
// up to what still stands).
TEST_F(LiveRefreshTest, ARenameOfTheShownDirectoryTellsItsNewPlace)
{
    std::vector<std::string> renamedTo;
    QObject::connect(&refresh, &LiveRefresh::shownDirectoryRenamed,
                     [&](const std::string &directory) { renamedTo.push_back(directory); });
    const std::string shown = dir.AddDir("shown");
    const std::string elsewhere = dir.AddDir("elsewhere");
    refresh.Show(shown);
    RunProgram({"mv", dir.Path() + "shown", dir.Path() + "new name \xff"}, {});
    ASSERT_TRUE(QTest::qWaitFor([&] { return !renamedTo.empty(); }, 1000));
    EXPECT_EQ(renamedTo, std::vector<std::string>{dir.Path() + "new name \xff/"});
    EXPECT_EQ(due, 0);

    refresh.Show(dir.Path() + "new name \xff/");
    RunProgram({"mv", dir.Path() + "new name \xff", elsewhere + "moved"}, {});
    EXPECT_TRUE(DueWithin(1000));
    refresh.Show(elsewhere + "moved/");
    RunProgram({"rmdir", elsewhere + "moved"}, {});
    EXPECT_TRUE(DueWithin(1000));
    EXPECT_EQ(renamedTo.size(), 1u);
}

TEST_F(LiveRefreshTest, ChangesBeforeTheReadOfTheDirectoryAreNotDueAgain)
{
    std::string shown = dir.AddDir("shown");
    refresh.Show(shown);
    MakeFromOutside(shown + "a");
    MakeFromOutside(shown + "b");
    refresh.Show(shown);  // the directory was read after both
    EXPECT_FALSE(DueWithin(700));
}

}  // namespace
