// Walks over mount points, in a mount namespace of a child process (where
// the kernel allows one): delete never crosses into another mount, copy and
// move never enter their own output or a loop of bind mounts.
#include "fileops/deletetree.h"
#include "fileops/treetotals.h"
#include "fileops/treetransfer.h"
#include "tests/fileops/case_text.h"
#include "tests/fileops/recording_report.h"
#include "tests/platform/mount_namespace.h"
#include "tests/support/case_name.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/tree_support.h"

#include <gtest/gtest.h>
#include <sys/mount.h>

namespace {

// Runs work after the mounts (source, mount point below the scratch
// directory; source "tmpfs" for a RAM disk) in a mount namespace of a child
// process; "skip" where none can be made.
std::string WithMounts(const std::string &dir, const std::vector<std::pair<std::string, std::string>> &mounts,
                       const std::function<std::string()> &work)
{
    return RunInChild([&] {
        if (!OwnMountNamespace())
            return std::string("skip");
        for (const auto &[source, point] : mounts) {
            bool ram = source == "tmpfs";
            std::string from = ram ? "tmpfs" : dir + source;
            if (mount(from.c_str(), (dir + point).c_str(), ram ? "tmpfs" : nullptr, ram ? 0 : MS_BIND, nullptr) != 0)
                return std::string("skip");
        }
        return work();
    });
}

// What is left of files, as "path content" lines; with the mounts still
// there, so a walk over them would never end.
std::string Contents(const std::string &dir, const std::vector<std::string> &files)
{
    std::string text;
    for (const std::string &file : files)
        text += file + " " + ReadFile(dir + file) + "\n";
    return text;
}

struct DeleteMountCase {
    const char *what;
    std::vector<std::string> dirs, files;                      // below the scratch directory
    std::vector<std::pair<std::string, std::string>> mounts;   // made in this order
    std::vector<std::string> inside;                           // files written once mounted
    const char *target;
    std::string boxes;  // the message boxes, with @ for the scratch directory
    std::string left;   // Contents of files and inside afterwards
};

void PrintTo(const DeleteMountCase &c, std::ostream *os)
{
    *os << c.what;
}

class DeleteMountCases : public ::testing::TestWithParam<DeleteMountCase> {};

TEST_P(DeleteMountCases, NeverCrossesIntoAnotherMount)
{
    const DeleteMountCase &c = GetParam();
    ScratchDir dir;
    for (const std::string &d : c.dirs)
        dir.AddDir(d);
    for (const std::string &f : c.files)
        WriteFile(dir.Path() + f, f);
    std::string result = WithMounts(dir.Path(), c.mounts, [&] {
        for (const std::string &f : c.inside)
            WriteFile(dir.Path() + f, f);
        RecordingReport report;
        OperationProgress progress(report);
        TreeDeleter(report, progress).DeleteTree(dir.Path() + c.target);
        std::string boxes;
        for (const std::string &event : report.events)
            if (event.rfind("box", 0) == 0)
                boxes += event + "\n";
        std::vector<std::string> all = c.files;
        all.insert(all.end(), c.inside.begin(), c.inside.end());
        return boxes + "--\n" + Contents(dir.Path(), all);
    });
    if (result == "skip")
        GTEST_SKIP() << "no mount namespace here";
    EXPECT_EQ(result, Expand(c.boxes, dir.Path()) + "--\n" + c.left);
}

const std::string Box = "box Chyba zmazania: Nebolo možné zmazať adresár @";

INSTANTIATE_TEST_SUITE_P(
    Delete, DeleteMountCases,
    ::testing::Values(
        DeleteMountCase{"another file system mounted inside", {"t", "t/m"}, {"t/x"}, {{"tmpfs", "t/m"}},
                        {"t/m/inside"}, "t", Box + "t/m\n" + Box + "t\n", "t/x <missing>\nt/m/inside t/m/inside\n"},
        DeleteMountCase{"a bind mount of a directory outside", {"o", "t", "t/b"}, {"o/keep", "t/x"}, {{"o", "t/b"}},
                        {}, "t", Box + "t/b\n" + Box + "t\n", "o/keep o/keep\nt/x <missing>\n"},
        DeleteMountCase{"a bind mount of the directory above", {"s", "t", "t/up"}, {"s/keep", "t/x"},
                        {{"", "t/up"}}, {}, "t", Box + "t/up\n" + Box + "t\n", "s/keep s/keep\nt/x <missing>\n"},
        DeleteMountCase{"the mount point itself", {"m"}, {}, {{"tmpfs", "m"}}, {"m/inside"}, "m", Box + "m\n",
                        "m/inside m/inside\n"}),
    NamedByWhat());

struct CopyMountCase {
    const char *what;
    std::vector<std::pair<std::string, std::string>> mounts;
    const char *target;   // of the copy of src
    std::string refused;  // the target path refused, with @
    std::vector<std::string> copied;  // files that arrive
    bool renamed;         // the move takes the tree by one rename, the mount in it
};

void PrintTo(const CopyMountCase &c, std::ostream *os)
{
    *os << c.what;
}

class CopyMountCases : public ::testing::TestWithParam<CopyMountCase> {};

// The copy and the move refuse the directory and go on with the rest; the
// totals count every file once. A move that one rename makes walks nothing.
TEST_P(CopyMountCases, NeverEntersItsOwnOutputOrALoop)
{
    const CopyMountCase &c = GetParam();
    for (bool copy : {true, false}) {
        SCOPED_TRACE(copy ? "copy" : "move");
        ScratchDir dir;
        dir.AddDir("src");
        dir.AddDir("src/sub");
        dir.AddDir("src/loop");
        dir.AddDir("m");
        dir.AddDir("dst");
        WriteFile(dir.Path() + "src/a", "a");
        WriteFile(dir.Path() + "src/sub/f", "f");
        std::string result = WithMounts(dir.Path(), c.mounts, [&] {
            TreeTotals totals = CountTrees({dir.Path() + "src"});
            RecordingReport report;
            OperationProgress progress(report);
            TreeTransfer transfer(report, progress);
            if (copy)
                transfer.CopyTree(dir.Path() + "src", dir.Path() + c.target);
            else
                transfer.MoveTree(dir.Path() + "src", dir.Path() + c.target);
            std::string text = std::to_string(totals.files) + " files\n";
            for (const std::string &event : report.events)
                if (event.find("do seba samého") != std::string::npos)
                    text += event + "\n";
            return text + Contents(dir.Path(), c.copied);
        });
        if (result == "skip")
            GTEST_SKIP() << "no mount namespace here";
        std::string verb = copy ? "kopírovať" : "presunúť", caption = copy ? "kopírovania" : "presúvania";
        std::string refusal = "Adresár nie je možné " + verb + " do seba samého: " + Expand(c.refused, dir.Path());
        std::string expected = "2 files\n";
        if (copy || !c.renamed)
            expected += "log: " + refusal + "\nbox Chyba " + caption + ": " + refusal + "\n";
        for (const std::string &file : c.copied)
            expected += file + " " + file.substr(file.rfind('/') + 1) + "\n";
        EXPECT_EQ(result, expected);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Transfer, CopyMountCases,
    ::testing::Values(CopyMountCase{"into a bind mount of its own subdirectory", {{"src/sub", "m"}}, "m/src",
                                    "@m/src/sub", {"m/src/a"}, false},
                      CopyMountCase{"a loop of bind mounts inside the source", {{"src", "src/loop"}}, "dst/src",
                                    "@dst/src/loop", {"dst/src/a", "dst/src/sub/f"}, true}),
    NamedByWhat());

}  // namespace
