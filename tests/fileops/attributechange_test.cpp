#include "fileops/attributechange.h"
#include "platform/dirsearch.h"
#include "platform/fileattributes.h"
#include "tests/fileops/recording_report.h"
#include "tests/support/case_name.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/tree_support.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/xattr.h>

namespace {

constexpr uint32_t A = AttrArchive, R = AttrReadOnly, H = AttrHidden, S = AttrSystem, D = AttrDirectory;
using B = BoxState;

ViewTargets View(const std::vector<std::pair<std::string, uint32_t>> &entries, int current,
                 const std::vector<int> &marked = {})
{
    ViewTargets view;
    view.directory = "/nonexistent-orvanto/";
    view.current = current;
    for (const auto &[name, attr] : entries)
        view.entries.push_back({name, attr, false});
    for (int index : marked)
        view.entries[size_t(index)].marked = true;
    view.markedCount = int(marked.size());
    return view;
}

struct BoxCase {
    const char *what;
    ViewTargets view;
    std::array<B, 4> states;     // archive, read-only, hidden, system
    std::array<bool, 4> grayable;
};

void PrintTo(const BoxCase &c, std::ostream *os)
{
    *os << c.what;
}

class OpeningBoxes : public ::testing::TestWithParam<BoxCase> {};

TEST_P(OpeningBoxes, ShowWhatTheTargetsShare)
{
    const BoxCase &c = GetParam();
    AttributeBoxes boxes = OpenAttributeBoxes(c.view);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(boxes[i].state, c.states[i]) << i;
        EXPECT_EQ(boxes[i].allowGrayed, c.grayable[i]) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Attributes, OpeningBoxes,
    ::testing::Values(
        BoxCase{"two marked, one hidden: hidden grayed and grayable",
                View({{"..", D}, {"a", H | A}, {"b", A}}, 0, {1, 2}), {B::Ticked, B::Empty, B::Grayed, B::Empty},
                {false, false, true, false}},
        BoxCase{"all read-only: ticked, not grayable", View({{"a", R}, {"b", R | S}}, 0, {0, 1}),
                {B::Empty, B::Ticked, B::Empty, B::Grayed}, {false, false, false, true}},
        BoxCase{"nothing marked: the current entry alone", View({{"a", R}, {"b", S}}, 1),
                {B::Empty, B::Empty, B::Empty, B::Ticked}, {false, false, false, false}},
        BoxCase{"an empty listing: all grayed, none grayable", View({}, 0), {B::Grayed, B::Grayed, B::Grayed, B::Grayed},
                {false, false, false, false}}),
    NamedByWhat());

TEST(ApplyBoxes, TicksSetEmptiesClearGrayedKeepsAndOtherBitsStay)
{
    EXPECT_EQ(ApplyBoxes(D | H, {B::Ticked, B::Grayed, B::Empty, B::Grayed}), D | A);
    EXPECT_EQ(ApplyBoxes(D | R | S, {B::Grayed, B::Grayed, B::Grayed, B::Grayed}), D | R | S);
    EXPECT_EQ(ApplyBoxes(0x80 | R, {B::Empty, B::Empty, B::Ticked, B::Ticked}), 0x80u | H | S);
}

struct Writing : ::testing::Test {
    ScratchDir dir;
    bool xattrs = setxattr(dir.Path().c_str(), "user.probe", "1", 1, 0) == 0;
    ViewTargets Here(const std::vector<std::string> &names, int current, const std::vector<int> &marked = {})
    {
        ViewTargets view;
        view.directory = dir.Path();
        view.current = current;
        for (const std::string &name : names)
            view.entries.push_back({name, platform::ListedAttributes(dir.Path(), name), false});
        for (int index : marked)
            view.entries[size_t(index)].marked = true;
        view.markedCount = int(marked.size());
        return view;
    }
    mode_t ModeOf(const std::string &name)
    {
        struct stat st {};
        lstat((dir.Path() + name).c_str(), &st);
        return st.st_mode & 07777;
    }
};

TEST_F(Writing, OkWritesTheMarkedTargetsAndKeepsTheDirectoryBit)
{
    if (!xattrs)
        GTEST_SKIP() << "no extended attributes here";
    dir.AddFile("a");
    dir.AddFile("b");
    dir.AddDir("d");
    RecordingReport report;
    auto changed = ChangeAttributes(Here({"..", "a", "b", "d"}, 0, {1, 3}), {B::Ticked, B::Ticked, B::Grayed, B::Ticked},
                                    report);
    EXPECT_EQ(changed, (std::vector<std::pair<int, uint32_t>>{{1, A | R | S}, {3, D | A | R | S}}));
    EXPECT_EQ(report.Text(), "");
    EXPECT_EQ(platform::ListedAttributes(dir.Path(), "a"), A | R | S);
    EXPECT_EQ(platform::ListedAttributes(dir.Path(), "d"), D | A | R | S);
    EXPECT_EQ(ModeOf("b"), 0644u);
    EXPECT_EQ(ModeOf("a"), 0444u);
    EXPECT_EQ(ModeOf("d"), 0555u);
}

// A directory whose path is longer than the kernel takes whole is written
// and read back as any other.
TEST_F(Writing, ADirectoryDeeperThanTheLongestPathIsWrittenAndReadBack)
{
    const std::string component(250, 'd');
    MakeDeepTree(dir.Path(), component, 20, "bottom");
    ViewTargets view;
    view.directory = DeepTreePath(dir.Path(), component, 20);
    ASSERT_GT(view.directory.size(), 4096u);
    ASSERT_EQ(platform::ListedAttributes(view.directory, "leaf") & (D | R), 0u);
    view.entries.push_back({"leaf", platform::ListedAttributes(view.directory, "leaf"), false});
    RecordingReport report;
    auto changed = ChangeAttributes(view, {B::Grayed, B::Ticked, B::Grayed, B::Grayed}, report);
    EXPECT_EQ(report.Text(), "");
    ASSERT_EQ(changed.size(), 1u);
    EXPECT_EQ(changed[0].second & R, R);
    EXPECT_EQ(platform::ListedAttributes(view.directory, "leaf"), changed[0].second);
}

// Also for an ordinary user, whose read-only files take no writes.
TEST_F(Writing, AllGrayedWritesEveryWordUnchanged)
{
    dir.AddFile(".profile");
    std::string ro = dir.AddFile("ro");
    chmod(ro.c_str(), 0444);
    if (xattrs)
        setxattr(ro.c_str(), "user.DOSATTRIB", "0x20", 4, 0);
    HandOverToUnprivileged(dir.Path());
    ViewTargets view = Here({".profile", "ro"}, 0, {0, 1});
    std::string result = RunUnprivileged([&] {
        RecordingReport report;
        auto changed = ChangeAttributes(view, {B::Grayed, B::Grayed, B::Grayed, B::Grayed}, report);
        return report.Text() + std::to_string(changed[0].second) + " " + std::to_string(changed[1].second);
    });
    EXPECT_EQ(result, std::to_string(H) + " " + std::to_string(xattrs ? R | A : R));
    EXPECT_EQ(ModeOf("ro"), 0444u);
}

// What the file system refuses is logged, and the listing gets the bits the
// object really has.
TEST_F(Writing, ARefusedWriteIsLoggedAndReadBack)
{
    dir.AddFile(".dotted");
    std::string target = dir.AddFile("target");
    symlink(target.c_str(), (dir.Path() + "link").c_str());
    RecordingReport report;
    auto changed = ChangeAttributes(Here({".dotted", "link", "gone"}, 0, {0, 1, 2}),
                                    {B::Grayed, B::Ticked, B::Empty, B::Grayed}, report);
    EXPECT_EQ(report.Text(), "log: Nepodarilo sa zmeniť atribúty : " + dir.Path() + ".dotted\n" +
                                 "log: Nepodarilo sa zmeniť atribúty : " + dir.Path() + "link\n" +
                                 "log: Nepodarilo sa zmeniť atribúty : " + dir.Path() + "gone\n");
    // ".dotted" became read-only, but its name keeps it hidden.
    ASSERT_EQ(changed.size(), 3u);
    EXPECT_EQ(changed[0].second, H | R);
    EXPECT_EQ(changed[1].second, 0u);  // a link's target is never changed through it
    EXPECT_EQ(ModeOf("target"), 0644u);
}

TEST_F(Writing, AnotherUsersFileIsReportedForAnOrdinaryUser)
{
    if (!RunningAsRoot())
        GTEST_SKIP() << "needs a file of another user";
    dir.AddFile("mine");
    dir.AddFile("roots");
    HandOverToUnprivileged(dir.Path());
    chown((dir.Path() + "roots").c_str(), 0, 0);
    ViewTargets view = Here({"mine", "roots"}, 0, {0, 1});
    std::string result = RunUnprivileged([&] {
        RecordingReport report;
        auto changed = ChangeAttributes(view, {B::Grayed, B::Ticked, B::Grayed, B::Grayed}, report);
        return report.Text() + std::to_string(changed[0].second) + " " + std::to_string(changed[1].second);
    });
    EXPECT_EQ(result, "log: Nepodarilo sa zmeniť atribúty : " + dir.Path() + "roots\n1 0");
    EXPECT_EQ(ModeOf("mine"), 0444u);
    EXPECT_EQ(ModeOf("roots"), 0644u);
}

TEST_F(Writing, NothingIsWrittenAtTheDriveLevelOrOnTheParentEntry)
{
    RecordingReport report;
    ViewTargets view = Here({".."}, 0);
    EXPECT_TRUE(ChangeAttributes(view, {B::Ticked, B::Ticked, B::Ticked, B::Ticked}, report).empty());
    view.directory.clear();
    view.entries = {{"tmp", D, false}};
    EXPECT_TRUE(ChangeAttributes(view, {B::Ticked, B::Ticked, B::Ticked, B::Ticked}, report).empty());
    EXPECT_EQ(ModeOf(""), 0755u);
}

}  // namespace
