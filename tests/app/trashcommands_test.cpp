// The move to the trash on plain Delete and its undo on Ctrl+Z, in the
// running windows, with a trash of the test's own; Ctrl+Delete stays the
// camera's.
#include "app/forma.h"
#include "app/maincommands.h"
#include "panel/fmmanazer.h"
#include "tests/support/app_fixture.h"
#include "tests/support/program_run.h"
#include "tests/support/real_input.h"
#include "tests/support/scene_driver.h"
#include "tests/support/tree_support.h"

#include <QAction>
#include <QApplication>
#include <QTest>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

struct TrashCommands : ::testing::Test {
    ScratchDir dir;
    std::string data = dir.Path() + "data";
    std::string shown = dir.AddDir("shown");

    void SetUp() override
    {
        setenv("XDG_DATA_HOME", data.c_str(), 1);
        StartFreshApplication();
        OpenInCurrentView(shown);
    }
    void TearDown() override
    {
        StopApplication();
        unsetenv("XDG_DATA_HOME");
    }
    void Select(const std::string &name)
    {
        Nav().SelectEntry(IndexOfName(name));
        RunFrames(30);
    }
};

TEST_F(TrashCommands, DeleteMovesToTheTrashWithoutAQuestionAndCtrlZPutsItBack)
{
    WriteFile(shown + "odd \xff name", "content");
    WriteFile(shown + "stays", "stays");
    Nav().ReReadView();
    Select("odd \xff name");
    EXPECT_FALSE(MainWindow().Actions().undoTrashAction->isEnabled());
    TypeKey(Qt::Key_Delete, Qt::ControlModifier);  // the camera's: nothing goes
    EXPECT_EQ(ReadFile(shown + "odd \xff name"), "content");

    TypeKey(Qt::Key_Delete);
    EXPECT_EQ(ReadFile(shown + "odd \xff name"), "<missing>");
    EXPECT_EQ(IndexOfName("odd \xff name"), -1);  // the view was read again
    int exitCode = -1;
    std::string listed = RunProgram({"trash-list"}, {"XDG_DATA_HOME=" + data}, &exitCode);
    EXPECT_EQ(exitCode, 0);
    EXPECT_NE(listed.find(" " + shown + "odd "), std::string::npos) << listed;
    RunFrames(30);
    EXPECT_TRUE(MainWindow().Actions().undoTrashAction->isEnabled());

    TypeKey(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(ReadFile(shown + "odd \xff name"), "content");
    EXPECT_GE(IndexOfName("odd \xff name"), 0);
    RunFrames(30);
    EXPECT_FALSE(MainWindow().Actions().undoTrashAction->isEnabled());
    EXPECT_EQ(ReadFile(shown + "stays"), "stays");
}

// The file commands' keys work while the file panel has the keyboard, so
// the trash's keys do too: real Delete and Ctrl+Z typed into the panel.
TEST_F(TrashCommands, DeleteAndCtrlZWorkWhileTheFilePanelHasTheKeyboard)
{
    WriteFile(shown + "in panel", "content");
    Nav().ReReadView();
    Select("in panel");
    ASSERT_TRUE(ReactivateApplication());
    MainWindow().Commands().ToggleFilePanel();
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activeWindow() == &FilePanel(); }, 5000));
    RunFrames(30);
    ASSERT_TRUE(PressRealKey(KeysymDelete));
    EXPECT_TRUE(QTest::qWaitFor([&] { return ReadFile(shown + "in panel") == "<missing>"; }, 5000));
    RunFrames(30);
    ASSERT_TRUE(PressRealKeyWith(KeysymControlLeft, 'z'));
    EXPECT_TRUE(QTest::qWaitFor([&] { return ReadFile(shown + "in panel") == "content"; }, 5000));
    MainWindow().Commands().ToggleFilePanel();
}

TEST_F(TrashCommands, TheCommandIsOfferedWhereDeleteIs)
{
    WriteFile(shown + "a", "a");
    Nav().ReReadView();
    Select("..");
    EXPECT_FALSE(MainWindow().Actions().trashAction->isEnabled());
    EXPECT_FALSE(MainWindow().Actions().deleteAction->isEnabled());
    Select("a");
    EXPECT_TRUE(MainWindow().Actions().trashAction->isEnabled());
    EXPECT_EQ(MainWindow().Actions().trashAction->shortcut(), QKeySequence(Qt::Key_Delete));
    Nav().ShowDriveLevel();
    RunFrames(30);
    EXPECT_FALSE(MainWindow().Actions().trashAction->isEnabled());
}

}  // namespace
