#include "platform/dirchain.h"
#include "platform/fstree.h"
#include "tests/platform/mount_namespace.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/tree_support.h"

#include <dirent.h>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>

namespace {

constexpr int Levels = 40;
// A level whose directory was closed on the way down.
constexpr int Moved = Levels - int(platform::DirectoryChain::OpenLimit) - 4;

int OpenDescriptors()
{
    int count = 0;
    DIR *fds = opendir("/proc/self/fd");
    while (dirent *entry = readdir(fds))
        count += entry->d_name[0] != '.';
    closedir(fds);
    return count - 1;  // the listing's own
}

ino_t InodeOf(int fd)
{
    struct stat st {};
    return fstat(fd, &st) == 0 ? st.st_ino : 0;
}

ino_t InodeOf(const std::string &path)
{
    struct stat st {};
    return lstat(path.c_str(), &st) == 0 ? st.st_ino : 0;
}

struct ChainFixture : ::testing::Test {
    ScratchDir dir;
    platform::UniqueFd base = platform::OpenDirectoryPath(dir.Path());
    platform::DirectoryChain chain{base.Get()};
    int before = 0;  // descriptors open before the chain went down

    void SetUp() override
    {
        MakeDeepTree(dir.Path(), "d", Levels, "leaf");
        before = OpenDescriptors();
        for (int level = 1; level <= Levels; ++level)
            ASSERT_EQ(chain.Enter("d"), 0);
    }
    // Leaves from the bottom up to the given level.
    void LeaveTo(int level)
    {
        while (int(chain.Depth()) > level)
            chain.Leave();
    }
};

TEST_F(ChainFixture, HoldsAFewOpenAtAnyDepthAndFindsEveryLevelAgain)
{
    ASSERT_EQ(chain.Depth(), size_t(Levels));
    EXPECT_LE(OpenDescriptors() - before, int(platform::DirectoryChain::OpenLimit));
    for (int level = Levels; level > 0; --level) {
        ASSERT_EQ(InodeOf(chain.Innermost()), InodeOf(DeepTreePath(dir.Path(), "d", level)));
        EXPECT_TRUE(chain.Holds(chain.InnermostStatus().st_dev, chain.InnermostStatus().st_ino));
        EXPECT_EQ(chain.Leave(), 0);
    }
    EXPECT_EQ(chain.Innermost(), base.Get());
    EXPECT_FALSE(chain.Holds(0, InodeOf(DeepTreePath(dir.Path(), "d", 1))));
}

// The lower part of the chain moved elsewhere: ".." leads there, so the
// level above is found by its names instead.
TEST_F(ChainFixture, ALevelWhoseChildMovedAwayIsFoundByName)
{
    std::string above = DeepTreePath(dir.Path(), "d", Moved - 1);
    ASSERT_EQ(rename((above + "d").c_str(), (dir.Path() + "moved").c_str()), 0);
    LeaveTo(Moved);
    EXPECT_EQ(chain.Leave(), 0);
    EXPECT_EQ(InodeOf(chain.Innermost()), InodeOf(above));
}

// A level replaced by another directory of the same name is never taken
// for it: it is lost, and the walk says so.
TEST_F(ChainFixture, ALevelReplacedMeanwhileIsLost)
{
    std::string above = DeepTreePath(dir.Path(), "d", Moved - 1);
    ASSERT_EQ(rename((above + "d").c_str(), (dir.Path() + "moved").c_str()), 0);
    ASSERT_EQ(rename((dir.Path() + "d").c_str(), (dir.Path() + "old").c_str()), 0);
    MakeDeepTree(dir.Path(), "d", Levels, "impostor");
    LeaveTo(Moved);
    EXPECT_NE(chain.Leave(), 0);
    EXPECT_EQ(chain.Innermost(), -1);
    EXPECT_NE(chain.Enter("d"), 0);
    LeaveTo(0);
    EXPECT_EQ(chain.Innermost(), base.Get());
}

// Bind mounts of the same file system count as mounts too.
TEST(MountRoot, AMountPointIsToldByTheKernelNotByDevice)
{
    ScratchDir dir;
    dir.AddDir("plain");
    dir.AddDir("bound");
    dir.AddDir("ram");
    std::string result = RunInChild([&] {
        if (!OwnMountNamespace() ||
            mount((dir.Path() + "plain").c_str(), (dir.Path() + "bound").c_str(), nullptr, MS_BIND, nullptr) != 0 ||
            mount("tmpfs", (dir.Path() + "ram").c_str(), "tmpfs", 0, nullptr) != 0)
            return std::string("skip");
        platform::UniqueFd fd = platform::OpenDirectoryPath(dir.Path());
        std::string text;
        for (const char *name : {"plain", "bound", "ram", "missing"})
            text += std::string(name) + (platform::MountRootAt(fd.Get(), name) ? " mount\n" : " no\n");
        return text;
    });
    if (result == "skip")
        GTEST_SKIP() << "no mount namespace here";
    EXPECT_EQ(result, "plain no\nbound mount\nram mount\nmissing no\n");
}

}  // namespace
