#include "fileops/trashcommand.h"
#include "tests/fileops/case_text.h"
#include "tests/fileops/recording_report.h"
#include "tests/fileops/view_of.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/tree_support.h"

#include <gtest/gtest.h>
#include <unistd.h>

namespace {

struct TrashCommandTest : ::testing::Test {
    ScratchDir dir;
    TrashCommand command{platform::TrashPlaces{dir.Path() + "data", getuid(), [](const std::string &) {
                                                   return std::string("/");
                                               }}};
    RecordingReport report;

    std::string Events() { return std::exchange(report, RecordingReport()).Text(); }
};

TEST_F(TrashCommandTest, MarkedObjectsGoWithoutAQuestionAndTheUndoPutsThemBack)
{
    WriteFile(dir.Path() + "a", "a");
    dir.AddDir("b");
    WriteFile(dir.Path() + "b/inner", "inner");
    WriteFile(dir.Path() + "c", "c");
    EXPECT_FALSE(command.CanUndo());
    command.MoveToTrash(ViewOf(dir.Path(), {"..", "a", "b", "c"}, 3, {"b", "a"}), report);
    EXPECT_EQ(Events(), Expand("log: Začiatok presunu do koša.\n"
                               "log: Do koša bude presunutý : @a\n"
                               "log: Do koša bude presunutý : @b\n"
                               "log: Koniec presunu do koša.\n",
                               dir.Path()));
    EXPECT_EQ(ReadFile(dir.Path() + "a"), "<missing>");
    EXPECT_EQ(ReadFile(dir.Path() + "b/inner"), "<missing>");
    EXPECT_EQ(ReadFile(dir.Path() + "data/Trash/files/b/inner"), "inner");
    EXPECT_EQ(ReadFile(dir.Path() + "c"), "c");
    ASSERT_TRUE(command.CanUndo());

    command.Undo(report);
    EXPECT_EQ(Events(), Expand("log: Začiatok vrátenia z koša.\n"
                               "log: Z koša bude vrátený : @a\n"
                               "log: Z koša bude vrátený : @b\n"
                               "log: Koniec vrátenia z koša.\n",
                               dir.Path()));
    EXPECT_EQ(ReadFile(dir.Path() + "a"), "a");
    EXPECT_EQ(ReadFile(dir.Path() + "b/inner"), "inner");
    EXPECT_FALSE(command.CanUndo());  // one level
    command.Undo(report);
    EXPECT_EQ(Events(), "log: Nie je čo vrátiť z koša.\n");
}

TEST_F(TrashCommandTest, TheUndoLeavesAnObjectWhosePlaceWasTakenAndTellsWhy)
{
    WriteFile(dir.Path() + "a", "old");
    WriteFile(dir.Path() + "b", "b");
    command.MoveToTrash(ViewOf(dir.Path(), {"a", "b"}, 0, {"a", "b"}), report);
    WriteFile(dir.Path() + "a", "new");
    Events();
    command.Undo(report);
    EXPECT_EQ(Events(), Expand("log: Začiatok vrátenia z koša.\n"
                               "log: Z koša bude vrátený : @a\n"
                               "box Chyba koša: Nebolo možné vrátiť z koša @a - na jeho mieste je už iný objekt.\n"
                               "log: Nepodarilo sa vrátiť z koša : @a\n"
                               "log: Z koša bude vrátený : @b\n"
                               "log: Koniec vrátenia z koša.\n",
                               dir.Path()));
    EXPECT_EQ(ReadFile(dir.Path() + "a"), "new");
    EXPECT_EQ(ReadFile(dir.Path() + "b"), "b");
}

// A link put in place of the directory the object left does not lead it
// elsewhere: it stays in the trash, and the box says why.
TEST_F(TrashCommandTest, TheUndoFollowsNoLinkThatReplacedTheDirectory)
{
    std::string q = dir.AddDir("q");
    std::string elsewhere = dir.AddDir("elsewhere");
    WriteFile(q + "secret.txt", "secret");
    command.MoveToTrash(ViewOf(q, {"secret.txt"}, 0, {}), report);
    ASSERT_EQ(rename(q.c_str(), (dir.Path() + "old").c_str()), 0);
    ASSERT_EQ(symlink(elsewhere.c_str(), (dir.Path() + "q").c_str()), 0);
    Events();
    command.Undo(report);
    EXPECT_EQ(Events(), Expand("log: Začiatok vrátenia z koša.\n"
                               "log: Z koša bude vrátený : @q/secret.txt\n"
                               "box Chyba koša: Nebolo možné vrátiť z koša @q/secret.txt - jeho adresár bol medzitým "
                               "nahradený iným objektom.\n"
                               "log: Nepodarilo sa vrátiť z koša : @q/secret.txt\n"
                               "log: Koniec vrátenia z koša.\n",
                               dir.Path()));
    EXPECT_EQ(ReadFile(elsewhere + "secret.txt"), "<missing>");
    EXPECT_EQ(ReadFile(dir.Path() + "data/Trash/files/secret.txt"), "secret");
}

TEST_F(TrashCommandTest, AnObjectThatCannotGoStaysWithABoxAndTheLastUndoIsKept)
{
    WriteFile(dir.Path() + "first", "first");
    command.MoveToTrash(ViewOf(dir.Path(), {"first"}, 0), report);
    Events();
    command.MoveToTrash(ViewOf(dir.Path(), {"..", "missing"}, 1), report);
    command.MoveToTrash(ViewOf(dir.Path(), {"..", "missing"}, 0), report);
    EXPECT_EQ(Events(), Expand("log: Začiatok presunu do koša.\n"
                               "log: Do koša bude presunutý : @missing\n"
                               "box Chyba koša: Nebolo možné presunúť do koša @missing - objekt zostáva na svojom mieste.\n"
                               "log: Nepodarilo sa presunúť do koša : @missing\n"
                               "log: Koniec presunu do koša.\n"
                               "log: Začiatok presunu do koša.\n"
                               "log: Nad objektom sa akcia nevykoná: ..\n"
                               "log: Koniec presunu do koša.\n",
                               dir.Path()));
    command.Undo(report);
    EXPECT_EQ(ReadFile(dir.Path() + "first"), "first");
}

}  // namespace
