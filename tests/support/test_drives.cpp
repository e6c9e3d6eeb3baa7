#include "tests/support/test_drives.h"

#include "platform/drives.h"

DriveSource TestDrives(const std::vector<std::string> &roots)
{
    std::string mountinfo = "21 1 8:1 / / rw,relatime shared:1 - ext4 /dev/sda1 rw\n";
    int id = 22;
    for (const std::string &root : roots) {
        const std::string mountPoint = root.size() > 1 && root.back() == '/' ? root.substr(0, root.size() - 1) : root;
        mountinfo += std::to_string(id) + " 21 8:" + std::to_string(id) + " / " + mountPoint +
                     " rw,relatime - ext4 /dev/sdb" + std::to_string(id) + " rw\n";
        ++id;
    }
    platform::DriveProbe probe;
    probe.isRemovable = [](const std::string &) { return false; };
    probe.labelOf = [](const std::string &) { return std::string(); };
    probe.isWritable = [](const std::string &) { return true; };
    probe.isDirectory = [](const std::string &) { return true; };
    return [mountinfo, probe] { return platform::DrivesFromMountInfo(mountinfo, probe); };
}
