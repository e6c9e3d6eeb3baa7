// Names of one file within one copy or move arrive as links of one file.
#include "fileops/treetransfer.h"
#include "tests/fileops/case_text.h"
#include "tests/fileops/recording_report.h"
#include "tests/support/case_name.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/tree_support.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct stat StatusOf(const std::string &path)
{
    struct stat st {};
    lstat(path.c_str(), &st);
    return st;
}

struct LinkCase {
    const char *what;
    bool copy;
    bool across;        // from a RAM disk
    bool readOnly;      // a read-only file in the tree: copied, it stays
    bool nameOutside;   // the file has one more name outside the tree
    bool renamedWhole;  // the tree arrives as the very same directory
};

void PrintTo(const LinkCase &c, std::ostream *os)
{
    *os << c.what;
}

class LinkCases : public ::testing::TestWithParam<LinkCase> {};

TEST_P(LinkCases, NamesOfOneFileArriveAsLinksOfOneFile)
{
    const LinkCase &c = GetParam();
    ScratchDir disk;
    ScratchDir ram("/dev/shm");
    if (c.across && OnOneFileSystem(disk.Path(), ram.Path()))
        GTEST_SKIP() << "one file system";
    ScratchDir &home = c.across ? ram : disk;
    std::string t = home.AddDir("t");
    home.AddDir("t/sub");
    WriteFile(t + "a", "shared");
    link((t + "a").c_str(), (t + "b").c_str());
    link((t + "a").c_str(), (t + "sub/c").c_str());
    if (c.nameOutside)
        link((t + "a").c_str(), (home.Path() + "outside").c_str());
    if (c.readOnly)
        chmod(WriteFile(t + "ro", "ro").c_str(), 0444);
    ino_t tree = StatusOf(t).st_ino;
    std::string to = disk.Path() + "moved/";
    RecordingReport report;
    OperationProgress progress(report);
    TreeTransfer transfer(report, progress);
    if (c.copy)
        transfer.CopyTree(home.Path() + "t", disk.Path() + "moved");
    else
        transfer.MoveTree(home.Path() + "t", disk.Path() + "moved");
    // A read-only file copied stays, and so does its directory; both say why.
    std::string notRemoved = "log: Nepodarilo sa presunúť " + t + "ro do " + to + "ro: " + std::strerror(EACCES) +
                             "\nlog: Nepodarilo sa presunúť " + home.Path() + "t do " + disk.Path() + "moved: " +
                             std::strerror(ENOTEMPTY) + "\n";
    EXPECT_EQ(FailureLines(report.Text()), c.readOnly && !c.copy && !c.renamedWhole ? notRemoved : "")
        << report.Text();
    struct stat a = StatusOf(to + "a");
    EXPECT_EQ(ReadFile(to + "a"), "shared");
    EXPECT_EQ(StatusOf(to + "b").st_ino, a.st_ino);
    EXPECT_EQ(StatusOf(to + "sub/c").st_ino, a.st_ino);
    EXPECT_EQ(StatusOf(to).st_ino == tree, c.renamedWhole);
    if (c.nameOutside) {
        // A copy is a file of its own; a renamed tree keeps the name outside.
        EXPECT_EQ(StatusOf(home.Path() + "outside").st_ino == a.st_ino, c.renamedWhole);
    }
    EXPECT_EQ(a.st_nlink, c.nameOutside && c.renamedWhole ? 4u : 3u);
    EXPECT_EQ(ReadFile(t + "a"), c.copy ? "shared" : "<missing>");
    EXPECT_EQ(ReadFile(t + "sub/c"), c.copy ? "shared" : "<missing>");
}

INSTANTIATE_TEST_SUITE_P(
    Transfer, LinkCases,
    ::testing::Values(LinkCase{"copy", true, false, false, true, false},
                      LinkCase{"move across file systems", false, true, false, false, false},
                      LinkCase{"move across file systems with a read-only file", false, true, true, false, false},
                      LinkCase{"move within one file system: one rename of the tree", false, false, true, true, true}),
    NamedByWhat());

// Two objects of one command that are names of one file.
TEST(CopyTree, TwoTargetsThatAreOneFileArriveAsLinks)
{
    ScratchDir dir;
    std::string src = dir.AddDir("src"), dst = dir.AddDir("dst");
    WriteFile(src + "one", "1");
    link((src + "one").c_str(), (src + "two").c_str());
    RecordingReport report;
    OperationProgress progress(report);
    TreeTransfer transfer(report, progress);
    transfer.CopyTree(src + "one", dst + "one");
    transfer.CopyTree(src + "two", dst + "two");
    EXPECT_EQ(StatusOf(dst + "one").st_ino, StatusOf(dst + "two").st_ino);
    EXPECT_NE(StatusOf(dst + "one").st_ino, StatusOf(src + "one").st_ino);
}

}  // namespace
