#include "fileops/deletecommand.h"
#include "fileops/deletetree.h"
#include "platform/fileattributes.h"
#include "platform/fstree.h"
#include "tests/fileops/case_text.h"
#include "tests/fileops/recording_report.h"
#include "tests/fileops/view_of.h"
#include "tests/support/case_name.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/tree_support.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// The names of a directory in the order the walks meet them.
std::vector<std::string> WalkOrder(const std::string &dir)
{
    platform::UniqueFd fd = platform::OpenDirectoryPath(dir);
    return platform::ReadNames(fd.Get()).names;
}

const std::string Ask = "ask Potvrdenie akcie: Naozaj chcete zmazať zvolené súbory???\n";
const std::string Start = "log: Zaciatok akcie vymazanie.\n";

struct DeleteCase {
    const char *what;
    std::vector<std::string> files, dirs, readOnly;  // relative paths, made in this order
    std::vector<std::string> names;                  // the listing
    int current;
    std::vector<std::string> marked;
    std::string events;  // with @ for the scratch directory
    std::string left;    // DescribeTree afterwards, file hashes left out
};

void PrintTo(const DeleteCase &c, std::ostream *os)
{
    *os << c.what;
}

class DeleteCases : public ::testing::TestWithParam<DeleteCase> {};

TEST_P(DeleteCases, LogsBoxesAndWhatIsLeft)
{
    const DeleteCase &c = GetParam();
    ScratchDir dir;
    for (const std::string &d : c.dirs)
        dir.AddDir(d);
    for (const std::string &f : c.files)
        WriteFile(dir.Path() + f, "data of " + f);
    for (const std::string &r : c.readOnly)
        chmod((dir.Path() + r).c_str(), 0444);
    HandOverToUnprivileged(dir.Path());
    RecordingReport report;
    std::string result = RunUnprivileged([&] {
        DeleteTargets(ViewOf(dir.Path(), c.names, c.current, c.marked), report);
        return report.Text();
    });
    EXPECT_EQ(result, Expand(c.events, dir.Path()));
    EXPECT_EQ(Shape(dir.Path()), c.left);
}

// Directories hold at most one entry here, so the order is the same on
// every file system.
INSTANTIATE_TEST_SUITE_P(
    Delete, DeleteCases,
    ::testing::Values(
        DeleteCase{"the current file alone without marks",
                   {"a", "b"}, {}, {}, {"..", "a", "b"}, 2, {},
                   Ask + Start + "log: Zmazany bude : FILE - @b\n", "a f\n"},
        DeleteCase{"marked entries in listing order, the current one not among them",
                   {"a", "b", "c"}, {}, {}, {"..", "a", "b", "c"}, 2, {"c", "a"},
                   Ask + Start + "log: Zmazany bude : FILE - @a\nlog: Zmazany bude : FILE - @c\n", "b f\n"},
        DeleteCase{"an empty directory: one line, no box",
                   {}, {"empty"}, {}, {"..", "empty"}, 1, {},
                   Ask + Start + "log: Zmazany bude : DIR - @empty\n", ""},
        DeleteCase{"a chain depth-first, the file first with its leading space",
                   {"top/mid/leaf.txt"}, {"top", "top/mid"}, {}, {"..", "top"}, 1, {},
                   Ask + Start +
                       "log:  Zmazany bude : FILE - @top/mid/leaf.txt\n"
                       "log: Zmazany bude : DIR - @top/mid\n"
                       "log: Zmazany bude : DIR - @top\n",
                   ""},
        DeleteCase{"a hidden file inside is deleted like any other",
                   {"top/.hidden"}, {"top"}, {}, {"..", "top"}, 1, {},
                   Ask + Start + "log:  Zmazany bude : FILE - @top/.hidden\nlog: Zmazany bude : DIR - @top\n", ""},
        DeleteCase{"a read-only file inside: its box, then one box per directory up",
                   {"top/mid/locked"}, {"top", "top/mid"}, {"top/mid/locked"}, {"..", "top"}, 1, {},
                   Ask + Start +
                       "log:  Zmazany bude : FILE - @top/mid/locked\n"
                       "box Chyba zmazania: Nebolo možné zmazať súbor @top/mid/locked\n"
                       "log: Zmazany bude : DIR - @top/mid\n"
                       "box Chyba zmazania: Nebolo možné zmazať adresár @top/mid\n"
                       "log: Zmazany bude : DIR - @top\n"
                       "box Chyba zmazania: Nebolo možné zmazať adresár @top\n",
                   "top d\ntop/mid d\ntop/mid/locked f\n"},
        DeleteCase{"a read-only target file: box, then its own failure line",
                   {"locked"}, {}, {"locked"}, {"..", "locked"}, 1, {},
                   Ask + Start +
                       "log: Zmazany bude : FILE - @locked\n"
                       "box Chyba zmazania: Nebolo možné zmazať súbor @locked\n"
                       "log: Nepodarilo sa zmazať : FILE - @locked\n",
                   "locked f\n"},
        DeleteCase{"a vanished target counts as a directory",
                   {"a"}, {}, {}, {"..", "gone", "a"}, 1, {},
                   Ask + Start + "log: Zmazany bude : DIR - @gone\nbox Chyba zmazania: Nebolo možné zmazať adresár @gone\n",
                   "a f\n"},
        DeleteCase{"\"..\" is never a target, marked or current",
                   {"a"}, {}, {}, {"..", "a"}, 0, {},
                   Ask + Start + "log: Nad objektom sa akcia nevykoná: ..\n", "a f\n"}),
    NamedByWhat());

TEST(DeleteCommand, NoEndsWithNothingLoggedAndNothingDeleted)
{
    ScratchDir dir;
    WriteFile(dir.Path() + "a", "keep");
    RecordingReport report;
    report.confirmAnswer = false;
    EXPECT_FALSE(DeleteTargets(ViewOf(dir.Path(), {"..", "a"}, 1), report));
    EXPECT_EQ(report.Text(), Ask);
    EXPECT_EQ(ReadFile(dir.Path() + "a"), "keep");
}

TEST(DeleteCommand, NothingIsDeletedAtTheDriveLevel)
{
    ScratchDir dir;
    WriteFile(dir.Path() + "a", "keep");
    RecordingReport report;
    EXPECT_TRUE(DeleteTargets(ViewOf("", {"tmp"}, 0), report));
    EXPECT_EQ(report.Text(), Ask + Start + "log: Nad objektom sa akcia nevykoná: tmp\n");
}

// Within one directory the first entry the file system returns is logged
// before its deletion with a leading space, every later file after it.
TEST(DeleteTree, OnlyTheFirstEntryIsLoggedBeforeItsDeletion)
{
    ScratchDir dir;
    std::string top = dir.AddDir("top");
    for (const char *name : {"one", "two", "three", "four"})
        WriteFile(top + name, name);
    dir.AddDir("top/sub");
    std::vector<std::string> order = WalkOrder(top);
    std::string expected;
    for (size_t i = 0; i < order.size(); ++i) {
        std::string path = dir.Path() + "top/" + order[i];
        if (order[i] == "sub")
            expected += "log: Zmazany bude : DIR - " + path + "\n";
        else
            expected += std::string(i == 0 ? "log:  " : "log: ") + "Zmazany bude : FILE - " + path + "\n";
    }
    expected += "log: Zmazany bude : DIR - " + dir.Path() + "top\n";
    RecordingReport report;
    OperationProgress progress(report);
    TreeDeleter(report, progress).DeleteTree(dir.Path() + "top");
    EXPECT_EQ(report.Text(), expected);
    EXPECT_EQ(DescribeTree(dir.Path()), "");
}

TEST(DeleteTree, LinksAreRemovedNeverFollowed)
{
    ScratchDir dir;
    std::string outside = dir.AddDir("outside");
    WriteFile(outside + "precious", "outside data");
    std::string top = dir.AddDir("top");
    symlink(outside.c_str(), (top + "to outside").c_str());
    symlink((top + "loop").c_str(), (top + "loop").c_str());
    RecordingReport report;
    OperationProgress progress(report);
    TreeDeleter(report, progress).DeleteTree(dir.Path() + "top");
    EXPECT_EQ(DescribeTree(dir.Path()), "outside d\noutside/precious f " + ContentHash(outside + "precious") + " 0644\n");
    // A link to a directory as the target itself goes as a link too.
    symlink(outside.c_str(), (dir.Path() + "link").c_str());
    TreeDeleter(report, progress).DeleteTree(dir.Path() + "link");
    EXPECT_EQ(ReadFile(outside + "precious"), "outside data");
}

TEST(DeleteTree, ATreeDeeperThanTheLongestPathGoesWhole)
{
    ScratchDir dir;
    std::string name(200, 'd');
    MakeDeepTree(dir.Path(), name, 30, "bottom");  // about 6000 bytes of path
    RecordingReport report;
    OperationProgress progress(report);
    TreeDeleter(report, progress).DeleteTree(dir.Path() + name);
    EXPECT_EQ(DescribeTree(dir.Path()), "");
    ASSERT_GE(report.events.size(), 31u);
    EXPECT_GT(report.events.front().size(), 6000u);
    EXPECT_EQ(report.events.front().substr(0, 28), "log:  Zmazany bude : FILE - ");
    EXPECT_EQ(report.events.back(), "log: Zmazany bude : DIR - " + dir.Path() + name);
}

TEST(DeleteTree, OddNamesAreDeletedByTheirBytes)
{
    ScratchDir dir;
    std::string top = dir.AddDir("top");
    for (const std::string &name : {std::string("-dash"), std::string("new\nline"), std::string("bad\xff"),
                                    std::string(255, 'x')})
        WriteFile(top + name, name);
    RecordingReport report;
    OperationProgress progress(report);
    TreeDeleter(report, progress).DeleteTree(dir.Path() + "top");
    EXPECT_EQ(DescribeTree(dir.Path()), "");
    EXPECT_EQ(report.events.size(), 5u);
}

TEST(DeleteTree, AnUnreadableDirectoryIsReportedAndKept)
{
    ScratchDir dir;
    std::string top = dir.AddDir("top");
    std::string locked = dir.AddDir("top/locked");
    WriteFile(locked + "inside", "x");
    chmod(locked.c_str(), 0);
    HandOverToUnprivileged(dir.Path());
    std::string result = RunUnprivileged([&] {
        RecordingReport report;
        OperationProgress progress(report);
        TreeDeleter(report, progress).DeleteTree(dir.Path() + "top");
        return report.Text();
    });
    EXPECT_EQ(result, "log: Zmazany bude : DIR - " + locked.substr(0, locked.size() - 1) +
                          "\nbox Chyba zmazania: Nebolo možné zmazať adresár " + locked.substr(0, locked.size() - 1) +
                          "\nlog: Zmazany bude : DIR - " + dir.Path() +
                          "top\nbox Chyba zmazania: Nebolo možné zmazať adresár " + dir.Path() + "top\n");
    chmod(locked.c_str(), 0700);
    EXPECT_EQ(ReadFile(locked + "inside"), "x");
}

TEST(DeleteTree, CancelStopsAfterTheCurrentFile)
{
    ScratchDir dir;
    std::string top = dir.AddDir("top");
    for (int i = 0; i < 10; ++i)
        WriteFile(top + "f" + std::to_string(i), "x");
    RecordingReport report;
    report.stopAfterObjects = 3;
    OperationProgress progress(report);
    TreeDeleter(report, progress).DeleteTree(dir.Path() + "top");
    EXPECT_EQ(WalkOrder(top).size(), 7u);
    EXPECT_EQ(report.events.size(), 3u);  // the three files; the directory is left
}

}  // namespace
