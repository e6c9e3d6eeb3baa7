#include "platform/dirsearch.h"
#include "platform/fileattributes.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/tree_support.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <map>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace {

std::string ErrorName(int err) { return err ? strerrorname_np(err) : "0"; }

// The snapshot as one line: status, the three errors, then the entries in
// name order with their size, time (set or 0) and attribute bits.
std::string Summary(const platform::DirectorySnapshot &snapshot)
{
    static const char *const statusNames[] = {"Ok", "NotReady", "Failed"};
    std::string text = std::string(statusNames[int(snapshot.status)]) + " open " + ErrorName(snapshot.openError) +
                       " read " + ErrorName(snapshot.readError) + " details " + ErrorName(snapshot.detailsError);
    std::vector<platform::FoundEntry> entries = snapshot.entries;
    std::sort(entries.begin(), entries.end(), [](const auto &a, const auto &b) { return a.name < b.name; });
    for (const platform::FoundEntry &entry : entries)
        text += " | " + entry.name + " " + std::to_string(entry.size) + (entry.time ? " t " : " 0 ") +
                std::to_string(entry.attr);
    return text;
}

TEST(DirectorySearch, TellsWhyADirectoryCannotBeOpened)
{
    ScratchDir dir;
    struct Case {
        const char *what;
        std::string path;
        const char *summary;
    };
    std::string noAccess = dir.AddDir("mode000"), searchOnly = dir.AddDir("mode111");
    chmod(noAccess.c_str(), 0);
    chmod(searchOnly.c_str(), 0111);
    std::string vanished = dir.AddDir("vanished");
    rmdir(vanished.c_str());
    std::string file = dir.AddFile("was-a-directory") + "/";
    const Case cases[] = {
        {"mode 000", noAccess, "Failed open EACCES read 0 details 0"},
        {"mode 111", searchOnly, "Failed open EACCES read 0 details 0"},
        {"vanished", vanished, "Failed open ENOENT read 0 details 0"},
        {"replaced by a file", file, "Failed open ENOTDIR read 0 details 0"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(RunUnprivileged([&] { return Summary(platform::SearchDirectory(c.path, "/")); }), c.summary)
            << c.what;
}

TEST(DirectorySearch, NamesOfAnUnsearchableDirectoryAreListedWithoutTheirDetails)
{
    ScratchDir dir;
    std::string readOnly = dir.AddDir("mode444");
    dir.AddDir("mode444/sub");
    dir.AddFile("mode444/file", 5);
    dir.AddFile("mode444/.dot");
    chmod(readOnly.c_str(), 0444);
    EXPECT_EQ(RunUnprivileged([&] { return Summary(platform::SearchDirectory(readOnly, "/")); }),
              "Ok open 0 read 0 details EACCES | .. 0 0 16 | .dot 0 0 2 | file 0 0 0 | sub 0 0 16");
}

TEST(DirectorySearch, APathLongerThanPathMaxListsLikeAnyOther)
{
    ScratchDir dir;
    const std::string component(250, 'd');
    MakeDeepTree(dir.Path(), component, 20, "bottom");
    std::string deep = DeepTreePath(dir.Path(), component, 20);
    ASSERT_LT(open(deep.c_str(), O_RDONLY | O_DIRECTORY), 0);
    EXPECT_EQ(errno, ENAMETOOLONG);
    for (const std::string &driveRoot : {std::string("/"), dir.Path()})
        EXPECT_EQ(Summary(platform::SearchDirectory(deep, driveRoot)),
                  "Ok open 0 read 0 details 0 | .. 0 t 16 | leaf 6 t 0")
            << driveRoot;
}

// The network directory of a process in /proc fails to read once the
// process is gone, after it was opened.
TEST(DirectorySearch, AReadErrorIsToldApartFromTheEnd)
{
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        pause();
        _exit(0);
    }
    int fd = open(("/proc/" + std::to_string(child) + "/net/").c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    ASSERT_GE(fd, 0);
    platform::DirectorySnapshot snapshot = platform::SearchOpenDirectory(fd, false);
    EXPECT_EQ(snapshot.status, platform::SearchStatus::Ok);
    EXPECT_EQ(ErrorName(snapshot.readError), "EINVAL");
}

// What a choice was shown of the entries: name, size, time (set or 0) and
// attribute bits, in name order.
std::string Shown(std::vector<platform::FoundEntry> entries)
{
    std::sort(entries.begin(), entries.end(), [](const auto &a, const auto &b) { return a.name < b.name; });
    std::string text;
    for (const platform::FoundEntry &entry : entries)
        text += entry.name + " " + std::to_string(entry.size) + (entry.time ? " t " : " 0 ") +
                std::to_string(entry.attr) + " | ";
    return text;
}

// Past the choice's capacity the choice sees every entry by its name and
// directory bit (with its status when it compares sizes or times) and only
// the chosen are described whole; a chosen entry that is gone by then makes
// way for the next the choice picks.
TEST(DirectorySearch, PastTheCapacityOnlyTheChosenEntriesAreDescribed)
{
    struct Case {
        const char *what;
        size_t capacity;
        bool bySizeOrTime, removeFirstChosen;
        const char *shown;     // what the first choice saw; "" when there was none
        const char *summary;   // the snapshot
        size_t leftOut, choices;
    };
    const Case cases[] = {
        {"by name", 2, false, false, "a 0 0 0 | b 0 0 0 | d 0 0 16 | ld 0 0 16 | lx 0 0 0 | ",
         "Ok open 0 read 0 details 0 | a 5 t 0 | b 7 t 1", 3, 1},
        {"by size", 2, true, false, "a 5 t 0 | b 7 t 1 | d 0 t 16 | ld 0 t 16 | lx 7 t 0 | ",
         "Ok open 0 read 0 details 0 | a 5 t 0 | b 7 t 1", 3, 1},
        {"the chosen one gone", 2, false, true, "a 0 0 0 | b 0 0 0 | d 0 0 16 | ld 0 0 16 | lx 0 0 0 | ",
         "Ok open 0 read 0 details 0 | b 7 t 1 | d 0 t 16", 2, 2},
        {"within the capacity", 5, false, false, "", "Ok open 0 read 0 details 0 | a 5 t 0 | b 7 t 1 | d 0 t 16 | "
                                                     "ld 0 t 16 | lx 7 t 0", 0, 0},
    };
    for (const Case &c : cases) {
        ScratchDir dir;
        dir.AddFile("a", 5);
        std::string readOnly = dir.AddFile("b", 7);
        chmod(readOnly.c_str(), 0444);
        dir.AddDir("d");
        symlink("d", (dir.Path() + "ld").c_str());
        symlink("missing", (dir.Path() + "lx").c_str());
        std::string shown;
        size_t choices = 0;
        platform::EntryChoice choice;
        choice.capacity = c.capacity;
        choice.bySizeOrTime = c.bySizeOrTime;
        choice.choose = [&](const std::vector<platform::FoundEntry> &found) {
            if (choices++ == 0)
                shown = Shown(found);
            std::vector<size_t> byName(found.size());
            for (size_t i = 0; i < found.size(); ++i)
                byName[i] = i;
            std::sort(byName.begin(), byName.end(), [&](size_t a, size_t b) { return found[a].name < found[b].name; });
            byName.resize(c.capacity);
            if (c.removeFirstChosen && choices == 1)
                unlink((dir.Path() + found[byName.front()].name).c_str());
            return byName;
        };
        platform::DirectorySnapshot snapshot = platform::SearchDirectory(dir.Path(), dir.Path(), choice);
        EXPECT_EQ(shown, c.shown) << c.what;
        EXPECT_EQ(Summary(snapshot), c.summary) << c.what;
        EXPECT_EQ(snapshot.leftOut, c.leftOut) << c.what;
        EXPECT_EQ(choices, c.choices) << c.what;
    }
}

bool StoreDosWord(const std::string &path, const char *word)
{
    return setxattr(path.c_str(), "user.DOSATTRIB", word, strlen(word), 0) == 0;
}

// Links are never followed for the stored word, and a "not supported"
// answer for one entry (a link into /proc) leaves the others alone; the big
// directory is described on several threads.
TEST(DosAttributes, EveryEntryAnswersForItselfAndLinksAreNotFollowed)
{
    ScratchDir dir;
    if (!StoreDosWord(dir.AddFile("probe"), "0x20"))
        GTEST_SKIP() << "no user extended attributes here";
    unlink((dir.Path() + "probe").c_str());
    struct stat proc {};
    stat("/proc/version", &proc);
    const uint32_t procAttr = proc.st_mode & S_IWUSR ? 0u : uint32_t(AttrReadOnly);
    std::map<std::string, uint32_t> expected;
    for (int i = 0; i < 3000; ++i) {
        std::string name = "f" + std::to_string(i);
        std::string path = dir.AddFile(name);
        expected[name] = 0;
        if (i % 50 == 0) {
            StoreDosWord(path, "0x22");
            expected[name] = AttrHidden | AttrArchive;
        }
        if (i % 100 == 0) {
            std::string link = "link-to-proc" + std::to_string(i);
            symlink("/proc/version", (dir.Path() + link).c_str());
            expected[link] = procAttr;
        }
    }
    symlink((dir.Path() + "f0").c_str(), (dir.Path() + "link-to-stored").c_str());
    expected["link-to-stored"] = 0;
    std::string stored = dir.AddDir("stored-dir");
    StoreDosWord(stored, "0x04");
    expected["stored-dir"] = AttrDirectory | AttrSystem;
    std::string parent = dir.Path();
    platform::DirectorySnapshot snapshot = platform::SearchDirectory(parent, parent);
    std::map<std::string, uint32_t> found;
    for (const platform::FoundEntry &entry : snapshot.entries)
        found[entry.name] = entry.attr;
    for (const auto &[name, attr] : expected)
        EXPECT_EQ(found.count(name) ? found[name] : ~0u, attr) << name;
    EXPECT_EQ(found.size(), expected.size());
}

}  // namespace
