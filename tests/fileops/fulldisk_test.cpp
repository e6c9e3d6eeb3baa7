// Copies onto a file system that is really full: a tiny RAM disk mounted in
// a mount namespace of a child process (where the kernel allows one).
#include "fileops/copyormove.h"
#include "fileops/treetransfer.h"
#include "platform/fstree.h"
#include "tests/fileops/recording_report.h"
#include "tests/support/ramdisk.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/tree_support.h"

#include <cstring>
#include <gtest/gtest.h>

namespace {

TEST(FullDisk, AFileThatDoesNotFitFailsAndLeavesNothingTheOthersArrive)
{
    ScratchDir dir;
    std::string src = dir.AddDir("src");
    std::string t = dir.AddDir("src/t");
    std::string disk = dir.AddDir("disk");
    WriteFile(t + "big", std::string(200 << 10, 'B'));
    WriteFile(t + "small", "small");
    std::string before = DescribeTree(src);
    std::string result = WithRamDisk(disk, "size=64k", [&] {
        RecordingReport report;
        OperationProgress progress(report);
        TreeTransfer(report, progress).CopyTree(t.substr(0, t.size() - 1), disk + "t");
        TreeTransfer(report, progress).MoveTree(t + "big", disk + "moved big");
        return report.Text() + "--\n" + DescribeTree(disk);
    });
    if (result == "skip")
        GTEST_SKIP() << "no RAM disk can be mounted here";
    std::string big = t + "big";
    const std::string full = std::string(": ") + std::strerror(ENOSPC) + "\n";
    EXPECT_NE(result.find("log: Nepodarilo sa kopírovať " + big + " do " + disk + "t/big" + full), std::string::npos)
        << result;
    EXPECT_NE(result.find("log: Nepodarilo sa presunúť " + big + " do " + disk + "moved big" + full), std::string::npos)
        << result;
    EXPECT_EQ(result.substr(result.find("--\n") + 3), "t d\nt/small f " + ContentHash(t + "small") + " 0644\n");
    EXPECT_EQ(DescribeTree(src), before);  // the move's source stays whole
}

}  // namespace
