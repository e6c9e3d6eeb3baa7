// How a copied file gets its name on every way a file system may offer: it
// is written without a name, or under a hidden name that a rename which never
// replaces, a hard link, or a rename over an empty file holding the name
// turns into its own. A way the file system is to lack is refused to the
// child process that copies, as such a kernel or file system refuses it.
#include "platform/filecopy.h"
#include "platform/fstree.h"
#include "platform/unfinishedfile.h"
#include "platform/uniquefd.h"
#include "tests/support/app_fixture.h"
#include "tests/support/case_name.h"
#include "tests/support/refused_calls.h"
#include "tests/support/tree_support.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

enum class Way { Unnamed, HiddenRenamed, HiddenLinked, HiddenOverPlaceholder };

struct WayCase {
    const char *what;
    Way way;
    bool ontoRamDisk;  // the data goes through the copy buffer
};

void PrintTo(const WayCase &c, std::ostream *os)
{
    *os << c.what;
}

std::vector<RefusedCall> Refusals(Way way)
{
    std::vector<RefusedCall> calls;
    if (way != Way::Unnamed)
        calls.push_back({SYS_openat, EOPNOTSUPP, 2, uint32_t(O_TMPFILE & ~O_DIRECTORY)});
    if (way == Way::HiddenLinked || way == Way::HiddenOverPlaceholder)
        calls.push_back({SYS_renameat2, EINVAL, 4, RENAME_NOREPLACE});
    if (way == Way::HiddenOverPlaceholder)
        calls.push_back({SYS_linkat, EPERM});
    return calls;
}

// More than one piece of a copy between two progress reports: a report
// comes while data is still to come.
constexpr size_t BigSize = (64 << 20) + 4096;

// The names in dir in sorted order, each on a line, with every hidden name
// of an unfinished file shown as "<unfinished>".
std::string NamesIn(const std::string &dir)
{
    platform::UniqueFd fd = platform::OpenDirectoryPath(dir);
    std::vector<std::string> names = platform::ReadNames(fd.Get()).names;
    std::sort(names.begin(), names.end());
    std::string lines;
    for (const std::string &name : names)
        lines += (name.rfind(platform::UnfinishedPrefix, 0) == 0 ? "<unfinished>" : name) + "\n";
    return lines;
}

class WayCases : public ::testing::TestWithParam<WayCase> {
protected:
    void SetUp() override
    {
        struct stat disk {}, ram {};
        stat(from.c_str(), &disk);
        stat(ramDisk.Path().c_str(), &ram);
        if (GetParam().ontoRamDisk && disk.st_dev == ram.st_dev)
            GTEST_SKIP() << "one file system";
    }

    ScratchDir dir;
    ScratchDir ramDisk{"/dev/shm"};
    std::string from = dir.AddDir("from");
    std::string to = GetParam().ontoRamDisk ? ramDisk.Path() : dir.AddDir("to");
};

// A copy arrives whole under its name and leaves nothing else; a name that
// exists is never replaced.
TEST_P(WayCases, ACopyGetsItsNameWholeAndNeverReplaces)
{
    std::string content(300000, '\0');
    for (size_t i = 0; i < content.size(); ++i)
        content[i] = char(i * 13 + i / 1000);
    WriteFile(from + "data", content);
    WriteFile(to + "taken", "the one there");
    WriteFile(from + "taken", "another");
    std::string result = RunInChild([&] {
        if (!RefuseCalls(Refusals(GetParam().way)))
            return std::string("skip");
        platform::FileCopier copier;
        platform::UniqueFd fromFd = platform::OpenDirectoryPath(from), toFd = platform::OpenDirectoryPath(to);
        int data = copier.Copy(fromFd.Get(), "data", toFd.Get(), "data");
        int taken = copier.Copy(fromFd.Get(), "taken", toFd.Get(), "taken");
        return std::to_string(data) + " " + std::to_string(taken);
    });
    if (result == "skip")
        GTEST_SKIP() << "the kernel takes no system call filter";
    EXPECT_EQ(result, "0 " + std::to_string(EEXIST));
    EXPECT_EQ(ReadFile(to + "data"), content);
    EXPECT_EQ(ReadFile(to + "taken"), "the one there");
    EXPECT_EQ(NamesIn(to), "data\ntaken\n");
}

// A copying process killed while the data is on its way leaves nothing
// under the target's name: no file at all where the file system makes
// unnamed files, else only the hidden name that says what it is.
TEST_P(WayCases, AKilledCopyLeavesNothingUnderItsName)
{
    WriteFile(from + "big", std::string(BigSize, 'b'));
    std::string result = RunInChild([&] {
        if (!RefuseCalls(Refusals(GetParam().way)))
            return std::string("skip");
        int ready[2];
        if (pipe2(ready, O_CLOEXEC) != 0)
            return std::string("no pipe");
        pid_t copying = fork();
        if (copying == 0) {
            platform::FileCopier copier;
            platform::UniqueFd fromFd = platform::OpenDirectoryPath(from), toFd = platform::OpenDirectoryPath(to);
            copier.Copy(fromFd.Get(), "big", toFd.Get(), "big", [&](int64_t done) {
                std::string told = std::to_string(done);
                if (write(ready[1], told.data(), told.size()) < 0)
                    _exit(12);
                pause();  // killed here
                return true;
            });
            _exit(13);
        }
        close(ready[1]);
        struct pollfd wait = {ready[0], POLLIN, 0};
        char told[32] = {};
        bool reported = poll(&wait, 1, 60000) == 1 && read(ready[0], told, sizeof told - 1) > 0;
        kill(copying, SIGKILL);
        int status = 0;
        waitpid(copying, &status, 0);
        return std::string(reported ? "" : "no progress report\n") + "at " + told + "\n" + NamesIn(to);
    });
    if (result == "skip")
        GTEST_SKIP() << "the kernel takes no system call filter";
    // The first report comes after one piece, or after a reflink at the end.
    bool midway = result.rfind("at " + std::to_string(64 << 20) + "\n", 0) == 0;
    bool whole = result.rfind("at " + std::to_string(BigSize) + "\n", 0) == 0;
    EXPECT_TRUE(midway || whole) << result;
    std::string names = result.substr(result.find('\n') + 1);
    EXPECT_EQ(names, GetParam().way == Way::Unnamed ? "" : "<unfinished>\n");
    EXPECT_EQ(ContentHash(from + "big"), ContentHash(WriteFile(dir.Path() + "expected", std::string(BigSize, 'b'))));
}

INSTANTIATE_TEST_SUITE_P(
    Naming, WayCases,
    ::testing::Values(WayCase{"an unnamed file", Way::Unnamed, false},
                      WayCase{"an unnamed file on another file system", Way::Unnamed, true},
                      WayCase{"a hidden name and a rename that never replaces", Way::HiddenRenamed, false},
                      WayCase{"a hidden name and a hard link", Way::HiddenLinked, false},
                      WayCase{"a hidden name and a rename over an empty file", Way::HiddenOverPlaceholder, false},
                      WayCase{"a hidden name on another file system", Way::HiddenRenamed, true}),
    NamedByWhat());

}  // namespace
