// The file panel built on its own over a navigator, with no main window:
// its table, drive box and summary follow the navigator's signals, and what
// the user chooses in it goes back as the navigator's operations.
#include "panel/fmmanazer.h"

#include "model/entrytexts.h"
#include "model/navigator.h"
#include "panel/filegrid.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/test_drives.h"

#include <QAbstractItemModel>
#include <QLabel>
#include <gtest/gtest.h>

namespace {

struct FilePanelAlone : ::testing::Test {
    FilePanelAlone()
    {
        dir.AddDir("sub");
        dir.AddFile("a.txt", 2048);
        dir.AddFile("b.txt", 1024);
        panel.FormCreate();
    }

    ScratchDir dir;
    ScratchDir second;
    Navigator nav{TestDrives({second.Path()})};
    TFmManazer panel{nav, nullptr};
};

TEST_F(FilePanelAlone, TheDriveBoxHoldsTheDrivesOfTheSource)
{
    ASSERT_EQ(panel.Drive->count(), 2);
    EXPECT_EQ(panel.Drive->itemText(0), QStringLiteral("/"));
    EXPECT_EQ(panel.Drive->itemText(1), QString::fromStdString(second.Path()));
    EXPECT_EQ(panel.Drive->currentIndex(), 0);
}

TEST_F(FilePanelAlone, TheTableFollowsTheListingAndItsChoicesGoBackToTheNavigator)
{
    ASSERT_TRUE(nav.OpenDirectoryOn(0, dir.Path()));
    EXPECT_EQ(panel.Grid->model()->rowCount(), nav.Listing().count);
    EXPECT_EQ(panel.GridRow(), 0);
    nav.SelectEntry(2);
    EXPECT_EQ(panel.GridRow(), 2);

    emit panel.Grid->rowChosen(3);
    EXPECT_EQ(nav.CurrentIndex(), 3);
    emit panel.Grid->rightClicked(3);  // marks the entry at the row
    EXPECT_EQ(nav.MarkedCount(), 1);
    EXPECT_EQ(panel.Stav->text(), SelectionSummary(nav.Listing()));
    EXPECT_TRUE(panel.Stav->text().startsWith(QStringLiteral("1 kB z 3 kB v 1 z 3 ")))
        << panel.Stav->text().toStdString();
}

TEST_F(FilePanelAlone, APickInTheDriveBoxChangesTheWalkedDrive)
{
    second.AddFile("on-second");
    panel.Drive->setCurrentIndex(1);
    panel.DriveClick();
    EXPECT_EQ(nav.WalkedDrive(), 1);
    ASSERT_EQ(nav.Listing().count, 1);
    EXPECT_EQ(nav.Listing().items[0]->name, "on-second");
}

}  // namespace
