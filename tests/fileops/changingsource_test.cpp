// Copies and moves across file systems while another program changes a
// source: the change happens from the copy's progress report, after the
// file's data went over and before the copy would get its name.
#include "fileops/treetransfer.h"
#include "tests/fileops/case_text.h"
#include "tests/fileops/recording_report.h"
#include "tests/support/case_name.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/tree_support.h"

#include <cstring>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

enum class Change { SavedOver, Appended, RewrittenInPlace, Truncated };

struct ChangeCase {
    const char *what;
    Change change;
    bool inTree;  // the file lies in a moved directory, else it is moved alone
    bool copy;    // copied, else moved
};

void PrintTo(const ChangeCase &c, std::ostream *os)
{
    *os << c.what;
}

// Changes the file at path once, while its copy is told to have progressed.
class ChangingReport : public RecordingReport {
public:
    std::string path;
    Change change = Change::SavedOver;
    int seen = 0;
    void Progress(const ProgressState &state) override
    {
        RecordingReport::Progress(state);
        if (state.path == path && ++seen == 2)
            Apply();
    }

private:
    void Apply()
    {
        if (change == Change::SavedOver) {
            WriteFile(path + ".new", "the new version");
            rename((path + ".new").c_str(), path.c_str());
        } else if (change == Change::Truncated) {
            EXPECT_EQ(truncate(path.c_str(), 3), 0);
        } else {
            int fd = open(path.c_str(), O_WRONLY | (change == Change::Appended ? O_APPEND : 0) | O_CLOEXEC);
            ssize_t written = write(fd, "more", 4);
            close(fd);
            EXPECT_EQ(written, 4);
        }
    }
};

class ChangeCases : public ::testing::TestWithParam<ChangeCase> {};

TEST_P(ChangeCases, TheChangedSourceStaysItsCopyIsNotThereAndTheLineSaysWhy)
{
    const ChangeCase &c = GetParam();
    ScratchDir disk;
    ScratchDir ram("/dev/shm");
    if (OnOneFileSystem(disk.Path(), ram.Path()))
        GTEST_SKIP() << "one file system";
    std::string top = c.inTree ? ram.Path() + "t" : ram.Path() + "saved";
    if (c.inTree) {
        ram.AddDir("t");
        WriteFile(top + "/other", "other", 1000000000);
    }
    std::string saved = c.inTree ? top + "/saved" : top;
    // An old time: any write after it gives the file another one.
    WriteFile(saved, "the old version", 1000000000);
    std::string target = disk.Path() + (c.inTree ? "t" : "saved");
    std::string savedTarget = c.inTree ? target + "/saved" : target;
    ChangingReport report;
    report.path = saved;
    report.change = c.change;
    OperationProgress progress(report);
    if (c.copy)
        TreeTransfer(report, progress).CopyTree(top, target);
    else
        TreeTransfer(report, progress).MoveTree(top, target);
    std::string changed = ReadFile(saved);
    EXPECT_NE(changed, "the old version");
    EXPECT_NE(changed, "<missing>");
    EXPECT_EQ(ReadFile(savedTarget), "<missing>");
    std::string failed = (c.copy ? "log: Nepodarilo sa kopírovať " : "log: Nepodarilo sa presunúť ") + saved + " do " +
                         savedTarget + ": zdroj sa počas kopírovania zmenil\n";
    std::string notRemoved = "log: Nepodarilo sa presunúť " + top + " do " + target + ": " + std::strerror(ENOTEMPTY) + "\n";
    EXPECT_EQ(FailureLines(report.Text()), failed + (c.inTree && !c.copy ? notRemoved : "")) << report.Text();
    if (c.inTree) {
        EXPECT_EQ(ReadFile(target + "/other"), "other");
        EXPECT_EQ(ReadFile(top + "/other"), c.copy ? "other" : "<missing>");  // the unchanged one went
    }
}

INSTANTIATE_TEST_SUITE_P(
    CopyAndMove, ChangeCases,
    ::testing::Values(ChangeCase{"a file saved over by a rename", Change::SavedOver, false, false},
                      ChangeCase{"a file that grows", Change::Appended, false, false},
                      ChangeCase{"a file rewritten in place, its size the same", Change::RewrittenInPlace, false, false},
                      ChangeCase{"a file cut short", Change::Truncated, false, false},
                      ChangeCase{"a file of a tree saved over by a rename", Change::SavedOver, true, false},
                      ChangeCase{"a file of a tree that grows", Change::Appended, true, false},
                      ChangeCase{"a file of a tree rewritten in place", Change::RewrittenInPlace, true, false},
                      ChangeCase{"a copied file that grows", Change::Appended, false, true},
                      ChangeCase{"a copied file cut short", Change::Truncated, false, true},
                      ChangeCase{"a copied file of a tree rewritten in place", Change::RewrittenInPlace, true, true},
                      ChangeCase{"a copied file of a tree saved over by a rename", Change::SavedOver, true, true}),
    NamedByWhat());

}  // namespace
