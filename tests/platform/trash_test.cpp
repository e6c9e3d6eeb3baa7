// The trash against the freedesktop.org layout, read back by another
// program (trash-cli) where it can read it: the home trash in a scratch
// data directory, and the trashes of a second file system on a RAM disk.
#include "platform/drives.h"
#include "platform/percentencoding.h"
#include "platform/trash.h"
#include "tests/support/program_run.h"
#include "tests/support/ramdisk.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/tree_support.h"

#include <functional>
#include <gtest/gtest.h>
#include <regex>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using platform::RestoreResult;

bool Exists(const std::string &path)
{
    struct stat st {};
    return lstat(path.c_str(), &st) == 0;
}

mode_t ModeOf(const std::string &path)
{
    struct stat st {};
    lstat(path.c_str(), &st);
    return st.st_mode;
}

// The Path an info text records, decoded; "<bad>" for a text that does not
// have the layout of an info file.
std::string RecordedPath(const std::string &info)
{
    static const std::regex layout("\\[Trash Info\\]\nPath=([^\n]*)\nDeletionDate=\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d\n");
    std::smatch match;
    if (!std::regex_match(info, match, layout))
        return "<bad>";
    return platform::PercentDecode(match[1]).value_or("<bad>");
}

struct HomeTrash : ::testing::Test {
    ScratchDir dir;
    std::string data = dir.Path() + "data/share";  // made by the first move
    std::string trash = data + "/Trash/";
    platform::TrashPlaces places{data, getuid(), [](const std::string &path) {
                                     ADD_FAILURE() << "the home trash needs no mount point, asked for " << path;
                                     return std::string("/");
                                 }};
};

TEST_F(HomeTrash, OddNamesGoWithTheirInfoAndComeBackUnchanged)
{
    const std::string longName(255, 'n');
    const std::vector<std::string> names = {"plain.txt", "with space", "-leading dash", "new\nline",
                                            "bad \xff\xfe utf8", "100%25 #?&", "žltý kôň", longName};
    for (const std::string &name : names) {
        SCOPED_TRACE(name);
        WriteFile(dir.Path() + name, "content of " + name);
        platform::TrashOutcome outcome = platform::MoveToTrash(dir.Path(), name, places);
        ASSERT_EQ(outcome.error, 0);
        const platform::TrashedObject &trashed = outcome.trashed;
        EXPECT_FALSE(Exists(dir.Path() + name));
        EXPECT_EQ(trashed.trashDirectory + "/", trash);
        EXPECT_EQ(ReadFile(trash + "files/" + trashed.trashName), "content of " + name);
        EXPECT_LE(trashed.trashName.size() + 10, 255u);
        EXPECT_EQ(ReadFile(trash + "info/" + trashed.trashName + ".trashinfo"), trashed.info);
        EXPECT_EQ(RecordedPath(trashed.info), dir.Path() + name);
        EXPECT_EQ(trashed.originalPath, dir.Path() + name);

        EXPECT_EQ(platform::RestoreFromTrash(trashed), RestoreResult::Restored);
        EXPECT_EQ(ReadFile(dir.Path() + name), "content of " + name);
        EXPECT_FALSE(Exists(trash + "info/" + trashed.trashName + ".trashinfo"));
        EXPECT_EQ(platform::RestoreFromTrash(trashed), RestoreResult::NotInTrash);
    }
    EXPECT_EQ(ModeOf(trash) & 0777, 0700u);
    EXPECT_EQ(ModeOf(trash + "files") & 0777, 0700u);
    EXPECT_EQ(ModeOf(trash + "info") & 0777, 0700u);
}

TEST_F(HomeTrash, AnotherProgramListsWhatWentThereAndEmptiesIt)
{
    dir.AddDir("tree");
    WriteFile(dir.Path() + "tree/inner", "inner");
    WriteFile(dir.Path() + "with space", "x");
    symlink("tree", (dir.Path() + "link").c_str());
    std::vector<platform::TrashedObject> trashed;
    for (const char *name : {"tree", "with space", "link"}) {
        platform::TrashOutcome outcome = platform::MoveToTrash(dir.Path(), name, places);
        ASSERT_EQ(outcome.error, 0) << name;
        trashed.push_back(outcome.trashed);
    }
    EXPECT_TRUE(S_ISLNK(ModeOf(trash + "files/link")));  // a link goes as a link
    EXPECT_EQ(ReadFile(trash + "files/tree/inner"), "inner");

    int exitCode = -1;
    std::string listed = RunProgram({"trash-list"}, {"XDG_DATA_HOME=" + data}, &exitCode);
    ASSERT_EQ(exitCode, 0) << "trash-list (trash-cli) is needed";
    for (const char *name : {"tree", "with space", "link"})
        EXPECT_NE(listed.find(" " + dir.Path() + name + "\n"), std::string::npos) << listed;

    RunProgram({"trash-empty"}, {"XDG_DATA_HOME=" + data});
    for (const platform::TrashedObject &object : trashed)
        EXPECT_EQ(platform::RestoreFromTrash(object), RestoreResult::NotInTrash);
    EXPECT_FALSE(Exists(dir.Path() + "tree"));
}

TEST_F(HomeTrash, AnObjectComesBackOnlyWhereNothingTookItsPlace)
{
    WriteFile(dir.Path() + "same", "first");
    platform::TrashOutcome first = platform::MoveToTrash(dir.Path(), "same", places);
    WriteFile(dir.Path() + "same", "second");
    platform::TrashOutcome second = platform::MoveToTrash(dir.Path(), "same", places);
    ASSERT_EQ(first.error, 0);
    ASSERT_EQ(second.error, 0);
    EXPECT_EQ(first.trashed.trashName, "same");
    EXPECT_EQ(second.trashed.trashName, "same.2");  // both kept, each with its own info

    EXPECT_EQ(platform::RestoreFromTrash(second.trashed), RestoreResult::Restored);
    EXPECT_EQ(platform::RestoreFromTrash(first.trashed), RestoreResult::PlaceTaken);
    EXPECT_EQ(ReadFile(dir.Path() + "same"), "second");
    EXPECT_EQ(ReadFile(trash + "files/same"), "first");  // still in the trash, info and all
    EXPECT_EQ(ReadFile(trash + "info/same.trashinfo"), first.trashed.info);

    // An info file another program wrote over the same name is not ours.
    WriteFile(trash + "info/same.trashinfo", "[Trash Info]\nPath=/elsewhere\nDeletionDate=2020-01-01T00:00:00\n");
    RemoveTree(dir.Path() + "same");
    EXPECT_EQ(platform::RestoreFromTrash(first.trashed), RestoreResult::NotInTrash);

    dir.AddDir("gone");
    WriteFile(dir.Path() + "gone/x", "x");
    platform::TrashOutcome inGone = platform::MoveToTrash(dir.Path() + "gone/", "x", places);
    RemoveTree(dir.Path() + "gone");
    EXPECT_EQ(platform::RestoreFromTrash(inGone.trashed), RestoreResult::NoPlace);
}

// What happens to the directory p/q the object left before it is put back:
// it comes back only into that very directory, reached without a link.
struct LeftDirectoryCase {
    const char *what;
    std::function<void(const std::string &dir)> change;
    RestoreResult expected;
};

class LeftDirectory : public HomeTrash, public ::testing::WithParamInterface<LeftDirectoryCase> {};

TEST_P(LeftDirectory, AnObjectComesBackOnlyIntoTheDirectoryItLeft)
{
    dir.AddDir("p");
    dir.AddDir("p/q");
    dir.AddDir("elsewhere");
    WriteFile(dir.Path() + "p/q/secret.txt", "secret");
    platform::TrashOutcome outcome = platform::MoveToTrash(dir.Path() + "p/q/", "secret.txt", places);
    ASSERT_EQ(outcome.error, 0);
    GetParam().change(dir.Path());
    EXPECT_EQ(platform::RestoreFromTrash(outcome.trashed), GetParam().expected);
    bool restored = GetParam().expected == RestoreResult::Restored;
    EXPECT_EQ(ReadFile(dir.Path() + "p/q/secret.txt"), restored ? "secret" : "<missing>");
    EXPECT_EQ(ReadFile(dir.Path() + "elsewhere/secret.txt"), "<missing>");
    EXPECT_EQ(ReadFile(trash + "files/secret.txt"), restored ? "<missing>" : "secret");
    EXPECT_EQ(Exists(trash + "info/secret.txt.trashinfo"), !restored);
}

void Rename(const std::string &from, const std::string &to)
{
    ASSERT_EQ(rename(from.c_str(), to.c_str()), 0) << from;
}

void Link(const std::string &target, const std::string &at)
{
    ASSERT_EQ(symlink(target.c_str(), at.c_str()), 0) << at;
}

INSTANTIATE_TEST_SUITE_P(
    HomeTrash, LeftDirectory,
    ::testing::Values(
        LeftDirectoryCase{"unchanged", [](const std::string &) {}, RestoreResult::Restored},
        LeftDirectoryCase{"renamed away and back",
                          [](const std::string &d) {
                              Rename(d + "p/q", d + "p/away");
                              Rename(d + "p/away", d + "p/q");
                          },
                          RestoreResult::Restored},
        LeftDirectoryCase{"replaced by a link to another directory",
                          [](const std::string &d) {
                              Rename(d + "p/q", d + "p/old");
                              Link(d + "elsewhere", d + "p/q");
                          },
                          RestoreResult::DirectoryReplaced},
        LeftDirectoryCase{"a directory above replaced by a link",
                          [](const std::string &d) {
                              Rename(d + "p", d + "old");
                              Link(d + "old", d + "p");
                          },
                          RestoreResult::DirectoryReplaced},
        LeftDirectoryCase{"replaced by a link to itself, moved",
                          [](const std::string &d) {
                              Rename(d + "p/q", d + "elsewhere/q");
                              Link(d + "elsewhere/q", d + "p/q");
                          },
                          RestoreResult::DirectoryReplaced},
        LeftDirectoryCase{"replaced by a new directory of the same name",
                          [](const std::string &d) {
                              Rename(d + "p/q", d + "p/old");
                              mkdir((d + "p/q").c_str(), 0755);
                          },
                          RestoreResult::DirectoryReplaced}),
    [](const auto &info) { return "case" + std::to_string(info.index); });

TEST_F(HomeTrash, AMissingObjectOrUnusableTrashLeavesEverythingInPlace)
{
    EXPECT_EQ(platform::MoveToTrash(dir.Path(), "missing", places).error, ENOENT);
    // The data directory is a file: no trash can be made there.
    WriteFile(dir.Path() + "data", "not a directory");
    WriteFile(dir.Path() + "stays", "stays");
    EXPECT_NE(platform::MoveToTrash(dir.Path(), "stays", places).error, 0);
    EXPECT_EQ(ReadFile(dir.Path() + "stays"), "stays");
}

// Cases on a second file system, each a fresh RAM disk: how its top
// directory is prepared, where the object must go, and whether another
// program lists it there.
struct TopDirectoryCase {
    const char *name;
    std::function<void(const std::string &top)> prepare;
    const char *expectedTrash;  // below the top directory; "" when the object must stay
};

TEST(SecondFileSystemTrash, ObjectsGoToTheirOwnFileSystemsTrashOrStay)
{
    ScratchDir dir;
    const std::string top = dir.AddDir("disk");
    const std::string data = dir.Path() + "data";
    const std::vector<TopDirectoryCase> cases = {
        {"no shared trash", [](const std::string &) {}, ".Trash-"},
        {"sticky shared trash",
         [](const std::string &t) {
             mkdir((t + ".Trash").c_str(), 0777);
             chmod((t + ".Trash").c_str(), 01777);
         },
         ".Trash/"},
        {"shared trash not sticky",
         [](const std::string &t) {
             mkdir((t + ".Trash").c_str(), 0777);
             chmod((t + ".Trash").c_str(), 0777);
         },
         ".Trash-"},
        {"shared trash a link to a sticky directory",
         [](const std::string &t) {
             mkdir((t + "sticky").c_str(), 0777);
             chmod((t + "sticky").c_str(), 01777);
             symlink("sticky", (t + ".Trash").c_str());
         },
         ".Trash-"},
        {"own trash a link elsewhere",
         [](const std::string &t) {
             mkdir((t + "elsewhere").c_str(), 0700);
             // the uid inside the child is the one it runs as
             symlink("elsewhere", (t + ".Trash-" + std::to_string(getuid())).c_str());
         },
         ""},
    };
    for (const TopDirectoryCase &c : cases) {
        SCOPED_TRACE(c.name);
        std::string result = WithRamDisk(top, "size=1m", [&] {
            std::string uidHere = std::to_string(getuid());
            c.prepare(top);
            mkdir((top + "sub").c_str(), 0755);
            WriteFile(top + "sub/odd \xff name", "on the disk");
            platform::TrashPlaces places = platform::SystemTrashPlaces();
            places.dataHome = data;  // another file system than the disk
            platform::TrashOutcome outcome = platform::MoveToTrash(top + "sub/", "odd \xff name", places);
            std::string listed = RunProgram({"trash-list"}, {"XDG_DATA_HOME=" + data});
            return std::to_string(outcome.error) + "|" + outcome.trashed.trashDirectory + "|" +
                   RecordedPath(outcome.trashed.info) + "|" + ReadFile(top + "sub/odd \xff name") + "|" +
                   std::to_string(listed.find(top + "sub/odd") != std::string::npos) + "|" + uidHere + "|" +
                   std::to_string(ModeOf(outcome.trashed.trashDirectory) & 0777) + "|" +
                   platform::MountPointOf(top + "sub");
        });
        if (result == "skip")
            GTEST_SKIP() << "no RAM disk can be mounted here";
        std::vector<std::string> parts;
        for (size_t start = 0, bar; start <= result.size(); start = bar + 1) {
            bar = std::min(result.find('|', start), result.size());
            parts.push_back(result.substr(start, bar - start));
        }
        ASSERT_EQ(parts.size(), 8u) << result;
        const std::string &uidHere = parts[5];
        EXPECT_EQ(parts[7] + "/", top);  // the mount point holding the object
        if (*c.expectedTrash) {
            EXPECT_EQ(parts[0], "0");
            EXPECT_EQ(parts[1], top + c.expectedTrash + uidHere);
            EXPECT_EQ(parts[2], "sub/odd \xff name");  // relative to the top directory
            EXPECT_EQ(parts[3], "<missing>");
            EXPECT_EQ(parts[6], std::to_string(0700));
            EXPECT_EQ(parts[4], "1") << "trash-list did not find it";
        } else {
            EXPECT_NE(parts[0], "0");
            EXPECT_EQ(parts[3], "on the disk");
        }
    }
}

TEST(SecondFileSystemTrash, AnotherProgramFindsTheTopDirectoryTrash)
{
    ScratchDir dir;
    const std::string top = dir.AddDir("disk");
    std::string result = WithRamDisk(top, "size=1m", [&] {
        WriteFile(top + "a file", "x");
        platform::TrashPlaces places = platform::SystemTrashPlaces();
        places.dataHome = dir.Path() + "data";
        int error = platform::MoveToTrash(top, "a file", places).error;
        return std::to_string(error) + "\n" + RunProgram({"trash-list"}, {"XDG_DATA_HOME=" + places.dataHome});
    });
    if (result == "skip")
        GTEST_SKIP() << "no RAM disk can be mounted here";
    EXPECT_TRUE(result.starts_with("0\n")) << result;
    EXPECT_NE(result.find(" " + top + "a file\n"), std::string::npos) << result;
}

TEST(SecondFileSystemTrash, NeverCopiesToATrashOnAnotherFileSystem)
{
    ScratchDir dir;
    const std::string top = dir.AddDir("disk");
    const std::string elsewhere = dir.AddDir("elsewhere");
    std::string result = WithRamDisk(top, "size=1m", [&] {
        WriteFile(top + "stays", "stays");
        // A mount lookup that names a directory of the scratch file system.
        platform::TrashPlaces places{dir.Path() + "data", getuid(),
                                     [&](const std::string &) { return elsewhere.substr(0, elsewhere.size() - 1); }};
        int error = platform::MoveToTrash(top, "stays", places).error;
        std::string own = ".Trash-" + std::to_string(getuid());
        return std::to_string(error) + "|" + ReadFile(top + "stays") + "|" +
               (DescribeTree(elsewhere) == own + " d\n" + own + "/files d\n" + own + "/info d\n" ? "empty trash"
                                                                                              : DescribeTree(elsewhere));
    });
    if (result == "skip")
        GTEST_SKIP() << "no RAM disk can be mounted here";
    // The object stays, and the trash prepared elsewhere holds no info file.
    EXPECT_EQ(result, std::to_string(EXDEV) + "|stays|empty trash");
}

}  // namespace
