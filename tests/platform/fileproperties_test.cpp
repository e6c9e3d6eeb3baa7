// What a properties window reads of an object, the count of a tree that
// can be stopped, and the change of permissions, on real trees.
#include "platform/fileproperties.h"
#include "tests/support/program_run.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/tree_support.h"

#include <cerrno>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

mode_t ModeOf(const std::string &path)
{
    struct stat status;
    return lstat(path.c_str(), &status) == 0 ? status.st_mode & 07777 : 0;
}

std::string Line(const std::vector<std::string> &argv)
{
    std::string text = RunProgram(argv, {});
    return text.substr(0, text.find('\n'));
}

TEST(FileProperties, ReadsSizeOwnerTimesLinkAndFileSystem)
{
    ScratchDir dir;
    std::string file = WriteFile(dir.Path() + "five \xff bytes", "12345", 1600000000);
    std::string inner = dir.AddDir("inner");
    symlink((dir.Path() + "inner").c_str(), (dir.Path() + "to inner").c_str());
    symlink("nowhere", (dir.Path() + "dangling").c_str());
    std::string asked;
    auto probe = [&](const std::string &path) {
        asked = path;
        return std::string("ext4");
    };

    platform::FileProperties p = platform::ReadProperties(file, probe);
    EXPECT_EQ(p.error, 0);
    EXPECT_FALSE(p.isLink);
    EXPECT_FALSE(p.isDirectory);
    EXPECT_EQ(p.size, 5u);
    EXPECT_EQ(p.mode & 0777, 0644u);
    // The names as another program reads them from the same databases.
    EXPECT_EQ(p.owner, Line({"id", "-un"}));
    EXPECT_EQ(p.group, Line({"id", "-gn"}));
    EXPECT_EQ(p.uid, getuid());
    EXPECT_TRUE(p.modified.known);
    EXPECT_EQ(p.modified.seconds, 1600000000);
    EXPECT_TRUE(p.accessed.known && p.changed.known);
    EXPECT_EQ(p.fileSystemType, "ext4");
    EXPECT_EQ(asked, file);
    EXPECT_GT(p.totalBytes, 0u);
    EXPECT_LE(p.freeBytes, p.totalBytes);

    platform::FileProperties link = platform::ReadProperties(dir.Path() + "to inner", probe);
    EXPECT_TRUE(link.isLink);
    EXPECT_EQ(link.linkTarget, dir.Path() + "inner");
    EXPECT_TRUE(link.isDirectory);  // what it names

    platform::FileProperties dangling = platform::ReadProperties(dir.Path() + "dangling", probe);
    EXPECT_EQ(dangling.error, 0);
    EXPECT_TRUE(dangling.isLink);
    EXPECT_EQ(dangling.linkTarget, "nowhere");
    EXPECT_FALSE(dangling.isDirectory);

    EXPECT_EQ(platform::ReadProperties(dir.Path() + "missing", probe).error, ENOENT);
}

TEST(FileProperties, CountsATreeUntilStopped)
{
    ScratchDir dir;
    std::string top = dir.AddDir("top");
    WriteFile(top + "a", "1234");
    dir.AddDir("top/sub");
    WriteFile(top + "sub/b", "123456");
    WriteFile(dir.Path() + "alone", "12");
    symlink("a", (top + "link").c_str());  // counted as an object of its own, never entered

    platform::TreeCounts counts;
    std::atomic<bool> stop{false};
    EXPECT_TRUE(platform::CountTree({dir.Path() + "top", dir.Path() + "alone"}, counts, stop));
    EXPECT_EQ(counts.files, 4);  // a, b, link, alone
    EXPECT_EQ(counts.directories, 2);
    EXPECT_EQ(counts.bytes, 4 + 6 + 1 + 2);  // the link's own size is its target's length
    EXPECT_EQ(counts.unreadable, 0);

    platform::TreeCounts stopped;
    stop = true;
    EXPECT_FALSE(platform::CountTree({dir.Path() + "top"}, stopped, stop));
    EXPECT_EQ(stopped.files + stopped.directories, 0);

    platform::TreeCounts missing;
    stop = false;
    EXPECT_TRUE(platform::CountTree({dir.Path() + "missing"}, missing, stop));
    EXPECT_EQ(missing.unreadable, 1);
}

// The bits chosen go to the object, or through its tree, where
// directories stay enterable and links are left alone.
TEST(FileProperties, ChangesModesOfAnObjectOrThroughItsTree)
{
    struct Case {
        const char *what;
        mode_t permissions;
        bool throughTree;
        mode_t top, file, sub, fileBelow;
    } cases[] = {
        {"the directory alone", 0700, false, 0700, 0644, 0755, 0644},
        {"through the tree", 0750, true, 0750, 0750, 0750, 0750},
        {"read without search: directories below keep it", 0640, true, 0640, 0640, 0750, 0640},
    };
    for (const Case &c : cases) {
        ScratchDir dir;
        std::string top = dir.AddDir("top");
        std::string outside = WriteFile(dir.Path() + "outside", "x");
        WriteFile(top + "file", "x");
        dir.AddDir("top/sub");
        chmod((top + "sub").c_str(), 0755);
        WriteFile(top + "sub/file", "x");
        symlink(outside.c_str(), (top + "link").c_str());
        EXPECT_TRUE(platform::ChangeMode(top, c.permissions, c.throughTree).empty()) << c.what;
        EXPECT_EQ(ModeOf(top), c.top) << c.what;
        EXPECT_EQ(ModeOf(top + "file"), c.file) << c.what;
        EXPECT_EQ(ModeOf(top + "sub"), c.sub) << c.what;
        EXPECT_EQ(ModeOf(top + "sub/file"), c.fileBelow) << c.what;
        EXPECT_EQ(ModeOf(outside), 0644u) << c.what;  // the link was not followed
    }
    ScratchDir dir;
    symlink("x", (dir.Path() + "link").c_str());
    std::vector<platform::ModeFailure> failures = platform::ChangeMode(dir.Path() + "link", 0600, false);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].error, ELOOP);
    failures = platform::ChangeMode(dir.Path() + "missing", 0600, true);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].error, ENOENT);
    EXPECT_EQ(failures[0].path, dir.Path() + "missing");
}

}  // namespace
