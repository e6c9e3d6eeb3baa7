// Mounts and unmounts in the process's mount namespace, as the mount table
// watch reports them.
#include "platform/drives.h"
#include "platform/mounttablewatch.h"
#include "tests/platform/mount_namespace.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/tree_support.h"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

namespace {

std::string MountTable()
{
    std::ifstream in("/proc/self/mountinfo");
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// In a mount namespace of the child's own: what the watch said after each
// step, and whether the drive list then had the RAM disk.
std::string WatchAcrossMountAndUnmount(const std::string &point)
{
    if (!OwnMountNamespace())
        return "skip";
    platform::MountTableChanges changes;
    if (!changes.Valid())
        return "no watch";
    std::string seen = changes.Changed() ? "changed at the start;" : "quiet;";
    if (mount("ramdisk", point.c_str(), "tmpfs", 0, "size=64k") != 0)
        return "skip";
    seen += changes.Changed() ? "mounted;" : "mount missed;";
    seen += changes.Changed() ? "told twice;" : "once;";
    std::string root = point + "/";
    platform::DriveProbe probe = platform::SystemDriveProbe();
    bool listed = false;
    for (const platform::DriveInfo &drive : platform::DrivesFromMountInfo(MountTable(), probe))
        listed = listed || (drive.root == root && drive.kind == platform::DriveRamDisk);
    seen += listed ? "listed;" : "not listed;";
    if (umount(point.c_str()) != 0)
        return seen + "no unmount";
    seen += changes.Changed() ? "unmounted" : "unmount missed";
    return seen;
}

TEST(MountTableChanges, EachMountAndUnmountIsToldOnce)
{
    ScratchDir dir;
    std::string point = dir.AddDir("ram");
    point.pop_back();
    std::string result = RunInChild([&] { return WatchAcrossMountAndUnmount(point); });
    if (result == "skip")
        GTEST_SKIP() << "no mount namespace with a RAM disk is allowed here";
    EXPECT_EQ(result, "quiet;mounted;once;listed;unmounted");
}

}  // namespace
