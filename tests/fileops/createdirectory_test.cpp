#include "fileops/createdirectory.h"
#include "tests/fileops/recording_report.h"
#include "tests/support/case_name.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/tree_support.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

struct CreateCase {
    const char *what;
    std::vector<std::string> dirs, files;  // existing below the scratch directory
    bool confirm;
    std::string typed;
    std::string events;  // after the input line; @ for the scratch directory
    bool readAgain, selectName;
    std::string left;    // DescribeTree afterwards
};

void PrintTo(const CreateCase &c, std::ostream *os)
{
    *os << c.what;
}

class CreateCases : public ::testing::TestWithParam<CreateCase> {};

const std::string Input = "input Vytvorenie adresára: Zadajte meno adresára pre vytvorenie\n";

TEST_P(CreateCases, BoxesOutcomeAndDisk)
{
    const CreateCase &c = GetParam();
    ScratchDir dir;
    for (const std::string &d : c.dirs)
        dir.AddDir(d);
    for (const std::string &f : c.files)
        WriteFile(dir.Path() + f, "");
    RecordingReport report;
    report.inputAnswer = c.confirm;
    report.typeOver = true;
    report.typed = c.typed;
    ViewTargets view;
    view.directory = dir.Path();
    CreateDirectoryOutcome outcome = CreateDirectoryIn(view, report, report);
    std::string events = c.events;
    for (size_t at; (at = events.find('@')) != std::string::npos;)
        events.replace(at, 1, dir.Path());
    EXPECT_EQ(report.offered, "");
    EXPECT_EQ(report.Text(), Input + events);
    EXPECT_EQ(outcome.readAgain, c.readAgain);
    EXPECT_EQ(outcome.selectName, c.selectName);
    if (c.selectName) {
        EXPECT_EQ(outcome.typed, c.typed);
    }
    std::string left = c.left;  // # stands for the digest of an empty file
    if (size_t at = left.find('#'); at != std::string::npos)
        left.replace(at, 1, ContentHash(dir.Path() + c.files.front()));
    EXPECT_EQ(DescribeTree(dir.Path()), left);
}

INSTANTIATE_TEST_SUITE_P(
    CreateDirectory, CreateCases,
    ::testing::Values(
        CreateCase{"a new name is created and becomes current", {}, {}, true, "nový adresár", "", true, true,
                   "nový adresár d\n"},
        CreateCase{"cancel changes nothing", {}, {}, false, "x", "", false, false, ""},
        CreateCase{"an existing directory is told and selected", {"old"}, {}, true, "old",
                   "box Chyba vytvorenia: Adresár old už existuje.\n", false, true, "old d\n"},
        CreateCase{"an empty name names the directory itself: two spaces in the box", {}, {}, true, "",
                   "box Chyba vytvorenia: Adresár  už existuje.\n", false, true, ""},
        CreateCase{"a file of that name makes the creation fail", {}, {"taken"}, true, "taken",
                   "box Chyba vytvorenia: Nebolo možné vytvoriť adresár taken\n", false, false,
                   "taken f # 0644\n"},
        CreateCase{"a nested name whose first part is missing fails with the whole text", {}, {}, true, "a/b",
                   "box Chyba vytvorenia: Nebolo možné vytvoriť adresár a/b\n", false, false, ""},
        CreateCase{"a nested name below an existing directory is created there", {"a"}, {}, true, "a/b", "", true,
                   true, "a d\na/b d\n"},
        CreateCase{"a name in other letter case is another directory here", {"Case"}, {}, true, "case", "", true,
                   true, "Case d\ncase d\n"},
        CreateCase{"odd bytes are taken as they are", {}, {}, true, "-x\nline\xff", "", true, true,
                   "-x\nline\xff d\n"}),
    NamedByWhat());

TEST(CreateDirectory, NeverAtTheDriveLevel)
{
    RecordingReport report;
    report.typeOver = true;
    report.typed = "tmp-orvanto-should-not-exist";
    ViewTargets view;  // no directory
    CreateDirectoryOutcome outcome = CreateDirectoryIn(view, report, report);
    EXPECT_FALSE(outcome.readAgain);
    struct stat st {};
    EXPECT_NE(stat(report.typed.c_str(), &st), 0);
    EXPECT_EQ(report.events.back(), "log: Nad objektom sa akcia nevykoná: tmp-orvanto-should-not-exist");
}

// In a directory whose path is longer than the kernel takes whole, an
// existing name is told as existing and a new one is created.
TEST(CreateDirectory, BelowTheLongestPathAsAnywhere)
{
    ScratchDir dir;
    const std::string component(250, 'd');
    MakeDeepTree(dir.Path(), component, 20, "bottom");
    ViewTargets view;
    view.directory = DeepTreePath(dir.Path(), component, 19);
    ASSERT_GT(view.directory.size(), 4096u);
    RecordingReport report;
    report.typeOver = true;
    report.typed = component;
    CreateDirectoryOutcome outcome = CreateDirectoryIn(view, report, report);
    EXPECT_EQ(report.Text(), Input + "box Chyba vytvorenia: Adresár " + component + " už existuje.\n");
    EXPECT_FALSE(outcome.readAgain);
    EXPECT_TRUE(outcome.selectName);

    RecordingReport second;
    second.typeOver = true;
    second.typed = component + "/new";
    outcome = CreateDirectoryIn(view, second, second);
    EXPECT_EQ(second.Text(), Input);
    EXPECT_TRUE(outcome.readAgain);
    std::string leaf;
    EXPECT_EQ(DeepTreeLevels(dir.Path(), component, leaf), 20);
    EXPECT_TRUE(DescribeTree(dir.Path()).find(component + "/new d\n") != std::string::npos);
}

TEST(CreateDirectory, ADirectoryWithoutWritePermissionRefusesForAnOrdinaryUser)
{
    ScratchDir dir;
    std::string locked = dir.AddDir("locked");
    chmod(locked.c_str(), 0555);
    HandOverToUnprivileged(dir.Path());
    std::string result = RunUnprivileged([&] {
        RecordingReport report;
        report.typeOver = true;
        report.typed = "new";
        ViewTargets view;
        view.directory = locked;
        CreateDirectoryIn(view, report, report);
        return report.Text();
    });
    EXPECT_EQ(result, Input + "box Chyba vytvorenia: Nebolo možné vytvoriť adresár new\n");
    EXPECT_EQ(DescribeTree(locked), "");
}

}  // namespace
