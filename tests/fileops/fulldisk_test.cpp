// Copies onto a file system that is really full: a tiny RAM disk mounted in
// a mount namespace of a child process (where the kernel allows one).
#include "fileops/copyormove.h"
#include "fileops/treetransfer.h"
#include "platform/fstree.h"
#include "tests/platform/mount_namespace.h"
#include "tests/fileops/recording_report.h"
#include "tests/support/app_fixture.h"
#include "tests/support/tree_support.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

namespace {

// Runs work with a 64 KiB RAM disk at mountPoint; "skip" when none can be
// mounted here.
std::string WithTinyDisk(const std::string &mountPoint, const std::function<std::string()> &work)
{
    return RunInChild([&] {
        if (OwnMountNamespace() && mount("tiny", mountPoint.c_str(), "tmpfs", 0, "size=64k") == 0)
            return work();
        return std::string("skip");
    });
}

TEST(FullDisk, AFileThatDoesNotFitFailsAndLeavesNothingTheOthersArrive)
{
    ScratchDir dir;
    std::string src = dir.AddDir("src");
    std::string t = dir.AddDir("src/t");
    std::string disk = dir.AddDir("disk");
    WriteFile(t + "big", std::string(200 << 10, 'B'));
    WriteFile(t + "small", "small");
    std::string before = DescribeTree(src);
    std::string result = WithTinyDisk(disk, [&] {
        RecordingReport report;
        OperationProgress progress(report);
        TreeTransfer(report, progress).CopyTree(t.substr(0, t.size() - 1), disk + "t");
        TreeTransfer(report, progress).MoveTree(t + "big", disk + "moved big");
        return report.Text() + "--\n" + DescribeTree(disk);
    });
    if (result == "skip")
        GTEST_SKIP() << "no RAM disk can be mounted here";
    std::string big = t + "big";
    EXPECT_NE(result.find("log: Nepodarilo sa kopírovať " + big + " do " + disk + "t/big\n"), std::string::npos)
        << result;
    EXPECT_NE(result.find("log: Nepodarilo sa presunúť " + big + " do " + disk + "moved big\n"), std::string::npos)
        << result;
    EXPECT_EQ(result.substr(result.find("--\n") + 3), "t d\nt/small f " + ContentHash(t + "small") + " 0644\n");
    EXPECT_EQ(DescribeTree(src), before);  // the move's source stays whole
}

}  // namespace
