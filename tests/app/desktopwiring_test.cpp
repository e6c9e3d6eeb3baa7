// The shown directory changed by other programs while the windows show it:
// the changes appear by themselves, but only while the program is active.
#include "app/forma.h"
#include "tests/support/app_fixture.h"
#include "tests/support/program_run.h"
#include "tests/support/scene_driver.h"
#include "tests/support/tree_support.h"

#include <QGuiApplication>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

struct LiveRefreshInWindows : ::testing::Test {
    ScratchDir dir;
    std::string shown = dir.AddDir("shown");

    void SetUp() override
    {
        StartFreshApplication();
        WriteFile(shown + "b", "b");
        WriteFile(shown + "c", "c");
        OpenInCurrentView(shown);
    }
    void TearDown() override { StopApplication(); }
};

TEST_F(LiveRefreshInWindows, AFileMadeOutsideAppearsAndTheCurrentEntryAndMarksStay)
{
    Nav().SelectEntry(IndexOfName("c"));
    Nav().ToggleMark();
    Nav().SelectEntry(IndexOfName("b"));
    QSignalSpy views(&Nav(), &Navigator::activeViewChanged);
    RunProgram({"touch", shown + "a new"}, {});
    EXPECT_TRUE(QTest::qWaitFor([] { return IndexOfName("a new") >= 0; }, 2000));
    EXPECT_EQ(CurrentName(), "b");
    EXPECT_EQ(Nav().MarkedCount(), 1);
    EXPECT_TRUE(Nav().Listing().items[size_t(IndexOfName("c"))]->marked);
    EXPECT_EQ(views.count(), 0);  // the camera is not placed again

    RunProgram({"rm", shown + "c"}, {});
    EXPECT_TRUE(QTest::qWaitFor([] { return IndexOfName("c") < 0; }, 2000));
    EXPECT_EQ(Nav().MarkedCount(), 0);
}

TEST_F(LiveRefreshInWindows, NothingIsReadWhileAnotherApplicationIsActive)
{
    if (!DeactivateApplication())
        GTEST_SKIP() << "the application cannot be deactivated here";
    RunProgram({"touch", shown + "meanwhile"}, {});
    QTest::qWait(1000);
    EXPECT_EQ(IndexOfName("meanwhile"), -1);
    // The re-read on return shows it.
    ASSERT_TRUE(ReactivateApplication());
    EXPECT_TRUE(QTest::qWaitFor([] { return IndexOfName("meanwhile") >= 0; }, 2000));
}

}  // namespace
