#include "platform/filecopy.h"
#include "platform/fstree.h"
#include "tests/support/app_fixture.h"
#include "tests/support/tree_support.h"

#include <cerrno>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>

namespace {

struct CopyFixture : ::testing::Test {
    ScratchDir dir;
    std::string from = dir.AddDir("from");
    std::string to = dir.AddDir("to");
    platform::UniqueFd fromFd = platform::OpenDirectoryPath(from);
    platform::UniqueFd toFd = platform::OpenDirectoryPath(to);
    platform::FileCopier copier;

    int Copy(const std::string &name, const std::string &targetName, const platform::CopyProgress &progress = {})
    {
        return copier.Copy(fromFd.Get(), name, toFd.Get(), targetName, progress);
    }
};

struct stat StatOf(const std::string &path)
{
    struct stat st {};
    lstat(path.c_str(), &st);
    return st;
}

// Names with any bytes but "/" and NUL are copied byte for byte.
TEST_F(CopyFixture, KeepsContentModeAndTimesForAnyName)
{
    const std::string names[] = {"plain.txt", "-lead dash", "line\nbreak", "bad\xff\xfe utf8",
                                 std::string(255, 'n')};
    for (const std::string &name : names) {
        SCOPED_TRACE(name);
        std::string content = "content of " + name;
        WriteFile(from + name, content, 1000000000);
        chmod((from + name).c_str(), 0640);
        ASSERT_EQ(Copy(name, name), 0);
        EXPECT_EQ(ReadFile(to + name), content);
        struct stat copied = StatOf(to + name);
        EXPECT_EQ(copied.st_mode & 07777, 0640u);
        EXPECT_EQ(copied.st_mtim.tv_sec, 1000000000);
    }
}

TEST_F(CopyFixture, ALargeFileArrivesWholeWithItsProgress)
{
    std::string content((64 << 20) + 4096, '\0');  // more than one piece of a copy
    for (size_t i = 0; i < content.size(); i += 4096)
        content[i] = char(i / 4096);
    WriteFile(from + "big", content);
    int64_t last = 0;
    int reports = 0;
    ASSERT_EQ(Copy("big", "big", [&](int64_t done) {
                  EXPECT_GT(done, last);
                  last = done;
                  ++reports;
                  return true;
              }),
              0);
    EXPECT_EQ(last, int64_t(content.size()));
    EXPECT_GE(reports, 2);
    EXPECT_EQ(ContentHash(to + "big"), ContentHash(from + "big"));
}

TEST_F(CopyFixture, NeverOverwritesAnExistingTarget)
{
    WriteFile(from + "a", "new");
    WriteFile(to + "a", "old");
    EXPECT_EQ(Copy("a", "a"), EEXIST);
    EXPECT_EQ(ReadFile(to + "a"), "old");
    symlink("a", (to + "link").c_str());
    EXPECT_EQ(Copy("a", "link"), EEXIST);
    EXPECT_EQ(ReadFile(to + "a"), "old");
}

TEST_F(CopyFixture, ALinkIsCopiedAsALinkNeverItsTarget)
{
    std::string outside = dir.AddDir("outside");
    WriteFile(outside + "secret", "outside data");
    symlink(outside.c_str(), (from + "to outside").c_str());
    symlink("nowhere", (from + "dangling").c_str());
    ASSERT_EQ(Copy("to outside", "to outside"), 0);
    ASSERT_EQ(Copy("dangling", "dangling"), 0);
    EXPECT_EQ(DescribeTree(to), "dangling l -> nowhere\nto outside l -> " + outside + "\n");
}

TEST_F(CopyFixture, SpecialFilesAndDirectoriesFailWithoutATarget)
{
    mkfifo((from + "fifo").c_str(), 0644);
    int sock = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::string socketPath = from + "socket";
    ASSERT_LT(socketPath.size(), sizeof address.sun_path);
    socketPath.copy(address.sun_path, socketPath.size());
    ASSERT_EQ(bind(sock, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
    mkdir((from + "subdir").c_str(), 0755);
    EXPECT_EQ(Copy("fifo", "fifo"), ENOTSUP);
    EXPECT_EQ(Copy("socket", "socket"), ENOTSUP);
    EXPECT_EQ(Copy("subdir", "subdir"), EISDIR);
    EXPECT_EQ(Copy("vanished", "vanished"), ENOENT);
    EXPECT_EQ(DescribeTree(to), "");
    close(sock);
}

// A stop interrupts a file with data still to come and leaves nothing of
// it; a file already whole is finished.
TEST_F(CopyFixture, ACancelledCopyLeavesNoTarget)
{
    const int size = (64 << 20) + 4096;
    WriteFile(from + "big", std::string(size, 'x'));
    WriteFile(from + "small", "small");
    EXPECT_EQ(Copy("big", "big", [](int64_t) { return false; }), ECANCELED);
    EXPECT_EQ(DescribeTree(to), "");
    EXPECT_EQ(StatOf(from + "big").st_size, size);
    EXPECT_EQ(Copy("small", "small", [](int64_t) { return false; }), 0);
    EXPECT_EQ(ReadFile(to + "small"), "small");
}

// A target that may not grow past a limit: the copy fails with EFBIG and
// leaves nothing, whichever way the data goes.
TEST_F(CopyFixture, ASizeLimitedTargetLeavesNoPartialFile)
{
    WriteFile(from + "big", std::string(3 << 20, 'y'));
    WriteFile(from + "small", "fits");
    HandOverToUnprivileged(dir.Path());
    std::string result = RunUnprivileged([&] {
        platform::PrepareForTreeWalks();
        struct rlimit limit = {1 << 20, 1 << 20};
        setrlimit(RLIMIT_FSIZE, &limit);
        platform::FileCopier own;
        platform::UniqueFd fromDir = platform::OpenDirectoryPath(from);
        platform::UniqueFd toDir = platform::OpenDirectoryPath(to);
        int big = own.Copy(fromDir.Get(), "big", toDir.Get(), "big");
        int small = own.Copy(fromDir.Get(), "small", toDir.Get(), "small");
        return std::to_string(big) + " " + std::to_string(small);
    });
    EXPECT_EQ(result, std::to_string(EFBIG) + " 0");
    EXPECT_EQ(DescribeTree(to), "small f " + ContentHash(from + "small") + " 0644\n");
    EXPECT_EQ(StatOf(from + "big").st_size, 3 << 20);
}

TEST_F(CopyFixture, AnUnreadableSourceFailsForAnOrdinaryUser)
{
    WriteFile(from + "locked", "private");
    chmod((from + "locked").c_str(), 0200);
    HandOverToUnprivileged(dir.Path());
    chown((from + "locked").c_str(), 0, 0);
    std::string result = RunUnprivileged([&] {
        platform::FileCopier own;
        platform::UniqueFd fromDir = platform::OpenDirectoryPath(from);
        platform::UniqueFd toDir = platform::OpenDirectoryPath(to);
        return std::to_string(own.Copy(fromDir.Get(), "locked", toDir.Get(), "locked"));
    });
    EXPECT_EQ(result, std::to_string(EACCES));
    EXPECT_EQ(DescribeTree(to), "");
}

}  // namespace
