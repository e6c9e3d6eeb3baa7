#include "platform/filecopy.h"
#include "platform/fstree.h"
#include "platform/uniquefd.h"
#include "tests/platform/object_look.h"
#include "tests/support/case_name.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/tree_support.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <tuple>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/xattr.h>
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

// A FIFO is made anew; a socket, bound to its program, and a directory are
// not copied and leave nothing.
TEST_F(CopyFixture, AFifoIsMadeAnewSocketsAndDirectoriesFailWithoutATarget)
{
    mkfifo((from + "fifo").c_str(), 0640);
    int sock = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::string socketPath = from + "socket";
    ASSERT_LT(socketPath.size(), sizeof address.sun_path);
    socketPath.copy(address.sun_path, socketPath.size());
    ASSERT_EQ(bind(sock, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
    mkdir((from + "subdir").c_str(), 0755);
    EXPECT_EQ(Copy("fifo", "fifo"), 0);
    EXPECT_EQ(Copy("socket", "socket"), ENOTSUP);
    EXPECT_EQ(Copy("subdir", "subdir"), EISDIR);
    EXPECT_EQ(Copy("vanished", "vanished"), ENOENT);
    EXPECT_EQ(DescribeTree(to), "fifo special\n");
    struct stat copied = StatOf(to + "fifo");
    EXPECT_TRUE(S_ISFIFO(copied.st_mode));
    EXPECT_EQ(copied.st_mode & 07777, 0640u);
    close(sock);
}

// Only root may make a device node; anyone else's copy fails and leaves
// nothing.
TEST_F(CopyFixture, ADeviceNodeIsMadeAnewByRootOnly)
{
    if (!RunningAsRoot())
        GTEST_SKIP() << "only root makes device nodes";
    ASSERT_EQ(mknod((from + "null").c_str(), S_IFCHR | 0600, makedev(1, 3)), 0);
    chmod((from + "null").c_str(), 0666);
    HandOverToUnprivileged(dir.Path());
    std::string result = RunUnprivileged([&] {
        platform::FileCopier own;
        platform::UniqueFd fromDir = platform::OpenDirectoryPath(from);
        platform::UniqueFd toDir = platform::OpenDirectoryPath(to);
        return std::to_string(own.Copy(fromDir.Get(), "null", toDir.Get(), "null"));
    });
    EXPECT_EQ(result, std::to_string(EPERM));
    EXPECT_EQ(DescribeTree(to), "");
    ASSERT_EQ(Copy("null", "null"), 0);
    struct stat copied = StatOf(to + "null");
    EXPECT_TRUE(S_ISCHR(copied.st_mode));
    EXPECT_EQ(copied.st_rdev, makedev(1, 3));
    EXPECT_EQ(copied.st_mode & 07777, 0666u);
}

// An access ACL in the kernel's extended attribute form: user rw-, user
// 1234 r--, group r--, mask r--, other ---, which is the mode 0640.
std::string AccessAcl()
{
    std::string value;
    auto put = [&value](uint32_t number, int bytes) { value.append(reinterpret_cast<const char *>(&number), size_t(bytes)); };
    put(2, 4);
    const uint32_t undefined = 0xFFFFFFFFu;
    for (auto [tag, perm, id] : {std::tuple{0x01u, 6u, undefined}, {0x02u, 4u, 1234u}, {0x04u, 4u, undefined},
                                 {0x10u, 4u, undefined}, {0x20u, 0u, undefined}}) {
        put(tag, 2);
        put(perm, 2);
        put(id, 4);
    }
    return value;
}

struct KeepCase {
    const char *what;
    mode_t mode;
    uid_t owner;        // of the original
    bool extras;        // the DOS word, another user attribute and an ACL
    bool unprivileged;  // copied by an ordinary user (the original is not theirs)
    const char *look;   // of the copy; nullptr: that of the original
};

void PrintTo(const KeepCase &c, std::ostream *os)
{
    *os << c.what;
}

class KeepCases : public ::testing::TestWithParam<KeepCase> {};

TEST_P(KeepCases, TheCopyKeepsWhatTheFileCarries)
{
    const KeepCase &c = GetParam();
    if (!RunningAsRoot())
        GTEST_SKIP() << "needs files of other users";
    ScratchDir dir;
    std::string from = dir.AddDir("from"), to = dir.AddDir("to");
    std::string original = WriteFile(from + "f", "data");
    if (c.extras) {
        std::string acl = AccessAcl();
        if (setxattr(original.c_str(), "user.DOSATTRIB", "0x22", 4, 0) != 0 ||
            setxattr(original.c_str(), "user.note", "kept", 4, 0) != 0 ||
            setxattr(original.c_str(), "system.posix_acl_access", acl.data(), acl.size(), 0) != 0)
            GTEST_SKIP() << "the scratch file system keeps no extended attributes or ACLs";
    }
    if (c.unprivileged)
        HandOverToUnprivileged(dir.Path());
    chown(original.c_str(), c.owner, c.owner);
    chmod(original.c_str(), c.mode);
    auto copy = [&] {
        platform::FileCopier copier;
        platform::UniqueFd fromDir = platform::OpenDirectoryPath(from);
        platform::UniqueFd toDir = platform::OpenDirectoryPath(to);
        platform::CopyOutcome outcome;
        int error = copier.Copy(fromDir.Get(), "f", toDir.Get(), "f", {}, &outcome);
        return std::to_string(error) + (outcome.lookKept ? " kept" : " not kept");
    };
    EXPECT_EQ(c.unprivileged ? RunUnprivileged(copy) : copy(), "0 kept");
    EXPECT_EQ(LookOf(to + "f"), c.look ? std::string(c.look) : LookOf(original));
    EXPECT_EQ(ReadFile(to + "f"), "data");
}

INSTANTIATE_TEST_SUITE_P(
    Copy, KeepCases,
    ::testing::Values(
        KeepCase{"extended attributes, the DOS word and an ACL", 0640, 0, true, false, nullptr},
        KeepCase{"an ordinary user keeps the attributes and the ACL of their own file", 0640, 65534, true, true,
                 nullptr},
        KeepCase{"set-id and sticky bits where the owner is kept", 07755, 0, false, false, nullptr},
        KeepCase{"root keeps another user's owner and group", 06750, 1234, false, false, nullptr},
        KeepCase{"an ordinary user's copy of root's set-id program loses the set-id bits", 06755, 0, false, true,
                 "0755 65534:65534"}),
    NamedByWhat());

// A read-only original keeps its attributes too: they go in while the copy
// may still be written.
TEST_F(CopyFixture, AReadOnlyFileKeepsItsDosWord)
{
    WriteFile(from + "ro", "r");
    if (setxattr((from + "ro").c_str(), "user.DOSATTRIB", "0x2", 3, 0) != 0)
        GTEST_SKIP() << "the scratch file system keeps no extended attributes";
    chmod((from + "ro").c_str(), 0444);
    HandOverToUnprivileged(dir.Path());
    std::string result = RunUnprivileged([&] {
        platform::FileCopier own;
        platform::UniqueFd fromDir = platform::OpenDirectoryPath(from);
        platform::UniqueFd toDir = platform::OpenDirectoryPath(to);
        platform::CopyOutcome outcome;
        int error = own.Copy(fromDir.Get(), "ro", toDir.Get(), "ro", {}, &outcome);
        return std::to_string(error) + (outcome.lookKept ? " kept" : " not kept");
    });
    EXPECT_EQ(result, "0 kept");
    EXPECT_EQ(LookOf(to + "ro"), LookOf(from + "ro"));
}

// What this user may not write (a file capability, as an ordinary user) is
// told; the data arrives.
TEST_F(CopyFixture, AnAttributeThatCannotBeKeptIsTold)
{
    if (!RunningAsRoot())
        GTEST_SKIP() << "needs root to give a file a capability";
    WriteFile(from + "tool", "t");
    HandOverToUnprivileged(dir.Path());
    chown((from + "tool").c_str(), 0, 0);  // a change of owner would drop the capability
    // A version 2 capability: CAP_NET_RAW permitted.
    const unsigned char capability[20] = {0, 0, 0, 2, 0, 0x20, 0, 0};
    if (setxattr((from + "tool").c_str(), "security.capability", capability, sizeof capability, 0) != 0)
        GTEST_SKIP() << "no file capabilities here";
    std::string result = RunUnprivileged([&] {
        platform::FileCopier own;
        platform::UniqueFd fromDir = platform::OpenDirectoryPath(from);
        platform::UniqueFd toDir = platform::OpenDirectoryPath(to);
        platform::CopyOutcome outcome;
        int error = own.Copy(fromDir.Get(), "tool", toDir.Get(), "tool", {}, &outcome);
        return std::to_string(error) + (outcome.lookKept ? " kept" : " not kept");
    });
    EXPECT_EQ(result, "0 not kept");
    EXPECT_EQ(ReadFile(to + "tool"), "t");
}

// Byte for byte, chunk by chunk, without holding either file whole.
bool SameContent(const std::string &a, const std::string &b)
{
    platform::UniqueFd one(open(a.c_str(), O_RDONLY | O_CLOEXEC)), two(open(b.c_str(), O_RDONLY | O_CLOEXEC));
    std::vector<char> x(1 << 20), y(1 << 20);
    for (;;) {
        ssize_t got = read(one.Get(), x.data(), x.size());
        if (got < 0 || read(two.Get(), y.data(), size_t(got)) != got)
            return false;
        if (got == 0)
            return read(two.Get(), y.data(), 1) == 0;
        if (memcmp(x.data(), y.data(), size_t(got)) != 0)
            return false;
    }
}

// A 1 GiB file with 8 KiB of data, one piece at its start and one in its
// middle: the copy takes no more room, on the same file system and onto a
// RAM disk alike.
TEST_F(CopyFixture, HolesStayHoles)
{
    ScratchDir ram("/dev/shm");
    std::string sparse = from + "sparse";
    platform::UniqueFd file(open(sparse.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644));
    std::string data(4096, 'd');
    ASSERT_EQ(ftruncate(file.Get(), off_t(1) << 30), 0);
    ASSERT_EQ(pwrite(file.Get(), data.data(), data.size(), 0), ssize_t(data.size()));
    ASSERT_EQ(pwrite(file.Get(), data.data(), data.size(), off_t(1) << 29), ssize_t(data.size()));
    file.Reset();
    if (StatOf(sparse).st_blocks * 512 > (1 << 20))
        GTEST_SKIP() << "the scratch file system keeps no holes";
    for (const std::string &target : {to, ram.Path()}) {
        SCOPED_TRACE(target);
        platform::UniqueFd targetDir = platform::OpenDirectoryPath(target);
        ASSERT_EQ(copier.Copy(fromFd.Get(), "sparse", targetDir.Get(), "sparse"), 0);
        struct stat copied = StatOf(target + "sparse");
        EXPECT_EQ(copied.st_size, off_t(1) << 30);
        EXPECT_LE(copied.st_blocks * 512, 1 << 20);
        EXPECT_TRUE(SameContent(sparse, target + "sparse"));
    }
}

// Onto a RAM disk the kernel cannot copy by itself and the data goes
// through the copy buffer: every size around the buffer's arrives whole.
TEST_F(CopyFixture, FilesReachAnotherFileSystemWhole)
{
    ScratchDir ram("/dev/shm");
    platform::UniqueFd ramFd = platform::OpenDirectoryPath(ram.Path());
    const size_t buffer = 128 << 10;
    for (size_t size : {size_t(0), size_t(1), buffer - 1, buffer, buffer + 1, 3 * buffer + 17}) {
        SCOPED_TRACE(size);
        std::string content(size, '\0');
        for (size_t i = 0; i < size; ++i)
            content[i] = char(i * 7 + i / 4096);
        const std::string name = "file" + std::to_string(size);
        WriteFile(from + name, content);
        ASSERT_EQ(copier.Copy(fromFd.Get(), name, ramFd.Get(), name), 0);
        EXPECT_EQ(ReadFile(ram.Path() + name), content);
    }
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

// Files the kernel makes up as they are read state a size of 0: a short one
// arrives whole, an endless one (the process's page map) up to the bound.
TEST_F(CopyFixture, APseudoFileIsCopiedUpToTheBound)
{
    const platform::UniqueFd self = platform::OpenDirectoryPath("/proc/self/");
    ASSERT_TRUE(self.Valid());
    struct Case {
        const char *name;
        bool cut;
    } cases[] = {{"status", false}, {"pagemap", true}};
    for (const Case &c : cases) {
        ASSERT_EQ(StatOf(std::string("/proc/self/") + c.name).st_size, 0) << c.name;
        platform::CopyOutcome outcome;
        int64_t reported = 0;
        const int error = copier.Copy(self.Get(), c.name, toFd.Get(), c.name, [&](int64_t done) {
            reported = done;
            return true;
        }, &outcome);
        ASSERT_EQ(error, 0) << c.name << ": " << std::strerror(error);
        EXPECT_EQ(outcome.cut, c.cut) << c.name;
        const int64_t size = StatOf(to + c.name).st_size;
        EXPECT_GT(size, 0) << c.name;
        if (c.cut) {
            EXPECT_EQ(size, platform::PseudoFileBound);
            EXPECT_EQ(reported, platform::PseudoFileBound);
        } else {
            EXPECT_LT(size, platform::PseudoFileBound);
        }
    }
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
