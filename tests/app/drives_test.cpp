// Entering drives from the drive level and changing them in the file
// panel's drive box.
#include "app/forma.h"
#include "panel/fmmanazer.h"
#include "platform/displaytext.h"
#include "tests/support/app_fixture.h"
#include "tests/support/scene_driver.h"

#include <QComboBox>
#include <QLabel>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

struct Drives : ::testing::Test {
    void SetUp() override { StartFreshApplication(); }
    void TearDown() override { StopApplication(); }

    void EnterFromDriveLevel(int drive)
    {
        MainWindow().Actions().driveLevelButton->trigger();  // off, and so doing nothing, at the drive level
        Nav().SelectDrive(drive);
        MainWindow().Actions().actButton->trigger();
    }

    void PickInDriveBox(int drive)
    {
        FilePanel().Drive->setCurrentIndex(drive);
        FilePanel().DriveClick();
    }

    ScratchDir dir;
};

TEST_F(Drives, ADriveIsEnteredAtItsRootAndTheDriveBoxReturnsWhereItWasLeft)
{
    dir.AddDir("deep");
    dir.AddFile("file");
    int drive = AddDrive(dir.Path());
    const DriveTable &drives = Nav().Drives();
    OpenInCurrentView(dir.Path());  // the root file system's drive is left there

    int logFrom = LogLineCount();
    EnterFromDriveLevel(drive);
    EXPECT_EQ(Nav().Depth(), 1);
    EXPECT_EQ(ListedNames(), (std::vector<std::string>{"deep", "file"}));
    EXPECT_EQ(drives.viewDrive[0], drive);
    EXPECT_EQ(FilePanel().Drive->currentIndex(), drive);
    EXPECT_TRUE(LogTexts(logFrom).contains(QStringLiteral("Vstup do adresára: ") + QString::fromStdString(dir.Path())));

    Nav().SelectEntry(IndexOfName("deep"));
    MainWindow().Actions().actButton->trigger();
    ASSERT_EQ(drives.path[size_t(drive)], dir.Path() + "deep/");
    EnterFromDriveLevel(drive);
    EXPECT_EQ(drives.path[size_t(drive)], dir.Path()) << "entered at the root, not where it was left";
    EXPECT_EQ(Nav().Depth(), 1);

    Nav().SelectEntry(IndexOfName("deep"));
    MainWindow().Actions().actButton->trigger();
    PickInDriveBox(0);
    EXPECT_EQ(drives.viewDrive[0], 0);
    EXPECT_EQ(Nav().Depth(), int(std::count(dir.Path().begin(), dir.Path().end(), '/')));
    PickInDriveBox(drive);
    EXPECT_EQ(drives.viewDrive[0], drive);
    EXPECT_EQ(drives.viewPath[0], dir.Path() + "deep/");
    EXPECT_EQ(Nav().Depth(), 2);
    EXPECT_EQ(Nav().CurrentIndex(), 0);
    EXPECT_EQ(FilePanel().Panel2->text(), QStringLiteral(" [  ]"));

    MainWindow().Actions().backButton->trigger();
    EXPECT_EQ(Nav().Depth(), 1);
    MainWindow().Actions().backButton->trigger();
    EXPECT_EQ(Nav().Depth(), 0) << "Back at the new drive's root goes to the drive level";
}

TEST_F(Drives, DriveBoxListsEveryDriveRootInTableOrder)
{
    const DriveTable &drives = Nav().Drives();
    ASSERT_EQ(FilePanel().Drive->count(), drives.driveCount);
    for (int i = 0; i < drives.driveCount; ++i)
        EXPECT_EQ(FilePanel().Drive->itemText(i), DisplayText(drives.root[size_t(i)]));
    EXPECT_EQ(drives.path[0], drives.root[0]);
}

}  // namespace
