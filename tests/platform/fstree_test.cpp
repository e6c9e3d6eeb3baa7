#include "platform/attributewrite.h"
#include "platform/dirsearch.h"
#include "platform/fileattributes.h"
#include "platform/fstree.h"
#include "platform/keeplook.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/tree_support.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/xattr.h>

namespace {

struct TreeFixture : ::testing::Test {
    ScratchDir dir;
    platform::UniqueFd fd = platform::OpenDirectoryPath(dir.Path());
};

mode_t ModeOf(const std::string &path)
{
    struct stat st {};
    lstat(path.c_str(), &st);
    return st.st_mode & 07777;
}

TEST_F(TreeFixture, NamesComeInTheFileSystemsOrderWithoutDotEntries)
{
    dir.AddFile("b");
    dir.AddDir("a");
    dir.AddFile(".hidden");
    platform::DirectoryNames found = platform::ReadNames(fd.Get());
    EXPECT_EQ(found.error, 0);
    std::vector<std::string> sorted = found.names;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<std::string>{".hidden", "a", "b"}));
    // Reading again starts from the beginning.
    EXPECT_EQ(platform::ReadNames(fd.Get()).names, found.names);
}

TEST_F(TreeFixture, WalkAttributesNeverFollowALink)
{
    dir.AddDir("sub");
    std::string readOnly = dir.AddFile("ro");
    chmod(readOnly.c_str(), 0444);
    symlink("sub", (dir.Path() + "link to dir").c_str());
    EXPECT_EQ(platform::WalkAttributesAt(fd.Get(), "sub"), uint32_t(AttrDirectory));
    EXPECT_EQ(platform::WalkAttributesAt(fd.Get(), "ro"), uint32_t(AttrReadOnly));
    EXPECT_EQ(platform::WalkAttributesAt(fd.Get(), "link to dir"), 0u);
    EXPECT_EQ(platform::WalkAttributesAt(fd.Get(), "missing"), platform::AttributesUnreadable);
    EXPECT_FALSE(platform::OpenDirectoryAt(fd.Get(), "link to dir").Valid());
    EXPECT_EQ(errno, ENOTDIR);
}

TEST_F(TreeFixture, DeleteFileRefusesReadOnlyFilesAndDirectoriesAndRemovesLinksOnly)
{
    std::string readOnly = dir.AddFile("ro");
    chmod(readOnly.c_str(), 0444);
    std::string target = dir.AddFile("target");
    symlink(target.c_str(), (dir.Path() + "link").c_str());
    dir.AddDir("sub");
    EXPECT_EQ(platform::DeleteFileAt(fd.Get(), "ro"), EACCES);
    EXPECT_EQ(platform::DeleteFileAt(fd.Get(), "sub"), EISDIR);
    EXPECT_EQ(platform::DeleteFileAt(fd.Get(), "link"), 0);
    EXPECT_EQ(platform::DeleteFileAt(fd.Get(), "missing"), ENOENT);
    EXPECT_EQ(DescribeTree(dir.Path()), "ro f " + ContentHash(readOnly) + " 0444\nsub d\ntarget f " +
                                            ContentHash(target) + " 0644\n");
}

TEST_F(TreeFixture, DirectoriesAreCreatedRemovedAndRenamedWithoutReplacing)
{
    EXPECT_EQ(platform::CreateDirectoryAt(fd.Get(), "new"), 0);
    EXPECT_EQ(platform::CreateDirectoryAt(fd.Get(), "new"), EEXIST);
    WriteFile(dir.Path() + "new/inside", "x");
    EXPECT_EQ(platform::RemoveDirectoryAt(fd.Get(), "new"), ENOTEMPTY);
    WriteFile(dir.Path() + "other", "y");
    EXPECT_EQ(platform::RenameNoReplaceAt(fd.Get(), "other", fd.Get(), "new"), EEXIST);
    EXPECT_EQ(platform::RenameNoReplaceAt(fd.Get(), "other", fd.Get(), "renamed"), 0);
    EXPECT_EQ(ReadFile(dir.Path() + "renamed"), "y");
    EXPECT_EQ(ReadFile(dir.Path() + "new/inside"), "x");
}

TEST_F(TreeFixture, ACopiedDirectoryTakesTheLookOfItsSource)
{
    std::string source = dir.AddDir("source");
    chmod(source.c_str(), 0750);
    struct timespec times[2] = {{1000000000, 0}, {1000000000, 0}};
    utimensat(AT_FDCWD, source.c_str(), times, 0);
    struct stat like {};
    stat(source.c_str(), &like);
    platform::CreateDirectoryAt(fd.Get(), "copy");
    platform::UniqueFd sourceFd = platform::OpenDirectoryAt(fd.Get(), "source");
    platform::UniqueFd copyFd = platform::OpenDirectoryAt(fd.Get(), "copy");
    struct stat now {};
    fstat(copyFd.Get(), &now);
    platform::KeptLook kept = platform::KeepLook(sourceFd.Get(), like, copyFd.Get(), now);
    EXPECT_EQ(kept.error, 0);
    EXPECT_TRUE(kept.whole);
    struct stat copied {};
    stat((dir.Path() + "copy").c_str(), &copied);
    EXPECT_EQ(copied.st_mode & 07777, 0750u);
    EXPECT_EQ(copied.st_mtim.tv_sec, 1000000000);
}

TEST_F(TreeFixture, LiesWithinFindsTheTreeAboveWhateverPathLeadsThere)
{
    std::string tree = dir.AddDir("tree");
    std::string inner = dir.AddDir("tree/a");
    dir.AddDir("tree/a/b");
    std::string sibling = dir.AddDir("sibling");
    symlink(inner.c_str(), (sibling + "shortcut").c_str());
    struct stat treeStatus {};
    stat(tree.c_str(), &treeStatus);
    auto within = [&](const std::string &path) {
        platform::UniqueFd opened = platform::OpenDirectoryPath(path);
        return platform::LiesWithin(opened.Get(), treeStatus.st_dev, treeStatus.st_ino);
    };
    EXPECT_TRUE(within(tree));
    EXPECT_TRUE(within(inner + "b/"));
    EXPECT_TRUE(within(sibling + "shortcut/"));
    EXPECT_FALSE(within(sibling));
    EXPECT_FALSE(within(dir.Path()));
}

struct AttributeFixture : TreeFixture {
    bool xattrs = setxattr(dir.Path().c_str(), "user.probe", "1", 1, 0) == 0;
    uint32_t Listed(const std::string &name) { return platform::ListedAttributes(dir.Path(), name); }
};

TEST_F(AttributeFixture, ReadOnlyIsTheWritePermission)
{
    std::string file = dir.AddFile("file");
    chmod(file.c_str(), 0664);
    EXPECT_EQ(platform::WriteAttributesAt(fd.Get(), "file", AttrReadOnly), 0);
    EXPECT_EQ(ModeOf(file), 0444u);
    EXPECT_EQ(Listed("file") & AttrReadOnly, uint32_t(AttrReadOnly));
    EXPECT_EQ(platform::WriteAttributesAt(fd.Get(), "file", 0), 0);
    EXPECT_EQ(ModeOf(file), 0644u);
    EXPECT_EQ(Listed("file"), 0u);
}

// Clearing read-only gives the write bits back as "chmod +w" does: every
// one the umask allows, and the owner's whatever the umask says.
TEST_F(AttributeFixture, ClearingReadOnlyGivesBackWhatTheUmaskAllows)
{
    struct Case {
        mode_t start, umask, readOnly, cleared;
    };
    const Case cases[] = {{0664, 002, 0444, 0664}, {0664, 022, 0444, 0644}, {0640, 027, 0440, 0640},
                          {0755, 022, 0555, 0755}, {0600, 0277, 0400, 0600}};
    std::string file = dir.AddFile("file");
    for (const Case &c : cases) {
        std::string result = RunInChild([&] {
            umask(c.umask);
            chmod(file.c_str(), c.start);
            platform::WriteAttributesAt(fd.Get(), "file", AttrReadOnly);
            mode_t readOnly = ModeOf(file);
            platform::WriteAttributesAt(fd.Get(), "file", 0);
            char text[32];
            snprintf(text, sizeof text, "%04o %04o", unsigned(readOnly), unsigned(ModeOf(file)));
            return std::string(text);
        });
        char expected[32];
        snprintf(expected, sizeof expected, "%04o %04o", unsigned(c.readOnly), unsigned(c.cleared));
        EXPECT_EQ(result, expected) << "mode " << std::oct << c.start << ", umask " << c.umask;
    }
}

TEST_F(AttributeFixture, HiddenSystemAndArchiveAreStoredAndReadBack)
{
    if (!xattrs)
        GTEST_SKIP() << "the scratch file system keeps no extended attributes";
    dir.AddFile("file");
    std::string sub = dir.AddDir("sub");
    EXPECT_EQ(platform::WriteAttributesAt(fd.Get(), "file", AttrHidden | AttrSystem | AttrArchive), 0);
    EXPECT_EQ(Listed("file"), uint32_t(AttrHidden | AttrSystem | AttrArchive));
    EXPECT_EQ(platform::WriteAttributesAt(fd.Get(), "sub", AttrDirectory | AttrArchive), 0);
    EXPECT_EQ(Listed("sub"), uint32_t(AttrDirectory | AttrArchive));
    EXPECT_EQ(platform::WriteAttributesAt(fd.Get(), "file", 0), 0);
    EXPECT_EQ(Listed("file"), 0u);
    EXPECT_EQ(getxattr((dir.Path() + "file").c_str(), "user.DOSATTRIB", nullptr, 0), -1);
}

TEST_F(AttributeFixture, ALinkIsNotWrittenThrough)
{
    std::string target = dir.AddFile("target");
    symlink(target.c_str(), (dir.Path() + "link").c_str());
    EXPECT_EQ(platform::WriteAttributesAt(fd.Get(), "link", AttrReadOnly), ELOOP);
    EXPECT_EQ(ModeOf(target), 0644u);
    EXPECT_EQ(platform::WriteAttributesAt(fd.Get(), "missing", 0), ENOENT);
}

TEST_F(AttributeFixture, AnotherUsersFileRefusesTheChange)
{
    if (!RunningAsRoot())
        GTEST_SKIP() << "needs a file of another user";
    std::string file = dir.AddFile("roots");
    HandOverToUnprivileged(dir.Path());
    chown(file.c_str(), 0, 0);
    std::string result = RunUnprivileged([&] {
        platform::UniqueFd own = platform::OpenDirectoryPath(dir.Path());
        return std::to_string(platform::WriteAttributesAt(own.Get(), "roots", AttrReadOnly));
    });
    EXPECT_EQ(result, std::to_string(EPERM));
    EXPECT_EQ(ModeOf(file), 0644u);
}

}  // namespace
