// The four sort commands: the order of each key, equal keys by name, the
// current entry kept, the controls and headers set, the directories left.
#include "app/forma.h"
#include "panel/fmmanazer.h"
#include "panel/sortheaders.h"
#include "tests/support/app_fixture.h"
#include "tests/support/scene_driver.h"
#include "tests/support/scene_insides.h"

#include <QAction>
#include <QLabel>
#include <gtest/gtest.h>

namespace {

constexpr time_t Year2001 = 978350400, Year2010 = 1262347200, Year2015 = 1420113600, Year2020 = 1577880000;

struct SortCommands : ::testing::Test {
    void SetUp() override
    {
        StartFreshApplication();
        dir.AddDir("zdir");
        dir.AddDir("adir");
        dir.AddFile("b.txt", 300, Year2010);
        dir.AddFile("a.TXT", 100, Year2015);
        dir.AddFile("c", 100, Year2001);
        dir.AddFile("d.abc", 50, Year2010);
        dir.AddFile("e.big", 3LL << 30, Year2020);  // 3 GiB, sparse
        OpenInCurrentView(dir.Path());
    }
    void TearDown() override { StopApplication(); }

    ScratchDir dir;
};

struct Command {
    const char *name;
    QAction *MainActions::*menuItem;
    QAction *MainActions::*button;
    HeaderCell *TFmManazer::*header;
    SortKey key;
    std::vector<std::string> files;  // expected order
};

const Command Commands[] = {
    {"extension", &MainActions::sortByExtensionAction, &MainActions::sortByExtensionButton, &TFmManazer::PAtrib, SortKey::Extension,
     {"c", "d.abc", "e.big", "a.TXT", "b.txt"}},
    {"size", &MainActions::sortBySizeAction, &MainActions::sortBySizeButton, &TFmManazer::PVelkost, SortKey::Size,
     {"d.abc", "a.TXT", "c", "b.txt", "e.big"}},
    {"time", &MainActions::sortByTimeAction, &MainActions::sortByTimeButton, &TFmManazer::PDatum, SortKey::Time,
     {"c", "b.txt", "d.abc", "a.TXT", "e.big"}},
    {"name", &MainActions::sortByNameAction, &MainActions::sortByNameButton, &TFmManazer::PMeno, SortKey::Name,
     {"a.TXT", "b.txt", "c", "d.abc", "e.big"}},
};

bool HeaderActive(HeaderCell *header) { return header->palette().color(QPalette::Window) == HeaderCell::ActiveBackground; }

std::vector<std::string> Listed(std::initializer_list<const char *> directories, const std::vector<std::string> &files)
{
    std::vector<std::string> names(directories.begin(), directories.end());
    names.insert(names.end(), files.begin(), files.end());
    return names;
}

TEST_F(SortCommands, EachKeyOrdersTheFilesEqualKeysByNameAndLeavesTheDirectories)
{
    for (const Command &c : Commands) {
        (MainWindow().Actions().*c.menuItem)->trigger();
        EXPECT_EQ(ListedNames(), Listed({"..", "adir", "zdir"}, c.files)) << c.name;
        EXPECT_EQ(Nav().CurrentSortKey(), c.key) << c.name;
        EXPECT_TRUE((MainWindow().Actions().*c.menuItem)->isChecked()) << c.name;
        EXPECT_TRUE((MainWindow().Actions().*c.button)->isChecked()) << c.name;
        for (const Command &other : Commands) {
            EXPECT_EQ(HeaderActive(FilePanel().*other.header), &other == &c) << c.name << " / " << other.name;
            if (&other != &c) {
                EXPECT_FALSE((MainWindow().Actions().*other.menuItem)->isChecked()) << c.name << " / " << other.name;
                EXPECT_FALSE((MainWindow().Actions().*other.button)->isChecked()) << c.name << " / " << other.name;
            }
        }
    }
}

TEST_F(SortCommands, TheCurrentEntryStaysCurrentThroughASort)
{
    Nav().SelectEntry(IndexOfName("c"));
    for (const Command &c : Commands) {
        (MainWindow().Actions().*c.menuItem)->trigger();
        EXPECT_EQ(CurrentName(), "c") << c.name;
        EXPECT_EQ(FilePanel().GridRow(), Nav().CurrentIndex()) << c.name;
    }
}

TEST_F(SortCommands, ObjectsGlideToTheirNewCellsWithoutRestarting)
{
    SettleObjects();
    int e = IndexOfName("e.big");
    Vec3 before = View().Places().entries[size_t(e)].drawPos;
    MainWindow().Actions().sortByExtensionAction->trigger();  // e.big moves from the last cell to the second file cell
    const EntryPlace &moved = View().Places().entries[size_t(IndexOfName("e.big"))];
    EXPECT_EQ(moved.drawPos, before);
    EXPECT_NE(moved.layoutPos, before);
}

TEST_F(SortCommands, TheKeyAlreadyChosenChangesNothingNotEvenTheLayout)
{
    EntryPlace &first = Insides(View()).Places().entries[3];
    first.layoutPos = {123, 456, 789};
    MainWindow().Actions().sortByNameAction->trigger();
    EXPECT_EQ(first.layoutPos, (Vec3{123, 456, 789}));
    ASSERT_TRUE(MainWindow().Actions().sortByNameButton->isEnabled());
    MainWindow().Actions().sortByNameButton->trigger();  // the toolbar twin, through its real wiring
    EXPECT_EQ(first.layoutPos, (Vec3{123, 456, 789}));
    EXPECT_TRUE(MainWindow().Actions().sortByNameAction->isChecked());
    EXPECT_TRUE(MainWindow().Actions().sortByNameButton->isChecked());
}

TEST_F(SortCommands, MenuItemAndToolbarButtonSortThroughTheirWiring)
{
    MainWindow().Actions().sortBySizeAction->trigger();
    EXPECT_EQ(Nav().CurrentSortKey(), SortKey::Size);
    EXPECT_TRUE(MainWindow().Actions().sortBySizeAction->isChecked());
    EXPECT_FALSE(MainWindow().Actions().sortByNameAction->isChecked());
    EXPECT_TRUE(MainWindow().Actions().sortBySizeButton->isChecked());
    MainWindow().Actions().sortByExtensionButton->trigger();
    EXPECT_EQ(Nav().CurrentSortKey(), SortKey::Extension);
    EXPECT_TRUE(MainWindow().Actions().sortByExtensionAction->isChecked());
    EXPECT_FALSE(MainWindow().Actions().sortBySizeAction->isChecked());
    EXPECT_EQ(ListedNames(), Listed({"..", "adir", "zdir"}, Commands[0].files));
}

TEST_F(SortCommands, AReadOfAnotherDirectoryKeepsTheKey)
{
    MainWindow().Actions().sortBySizeAction->trigger();
    ScratchDir other;
    other.AddFile("big", 900);
    other.AddFile("small", 1);
    OpenInCurrentView(other.Path());
    EXPECT_EQ(ListedNames(), (std::vector<std::string>{"..", "small", "big"}));
}

}  // namespace
