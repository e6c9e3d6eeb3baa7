// The mount table as the kernel writes it, with any bytes in the fields:
// the drives read from it are at most the limit, the root file system
// first, every root absolute and ending in "/", and no root twice.
#include "fuzz_input.h"
#include "platform/drives.h"

#include <set>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string text = InputText(data, size);
    const platform::DriveProbe probe{
        [](const std::string &device) { return device.size() % 2 == 0; },
        [](const std::string &device) { return device.size() % 3 == 0 ? std::string("LABEL") : std::string(); },
        [](const std::string &dir) { return dir.size() % 2 == 1; },
        [](const std::string &) { return true; },
    };
    const std::vector<platform::DriveInfo> drives = platform::DrivesFromMountInfo(text, probe);
    FUZZ_CHECK(!drives.empty() && drives.size() <= std::size_t(platform::MaxDrives));
    FUZZ_CHECK(drives.front().root == "/");
    std::set<std::string> roots;
    for (const platform::DriveInfo &drive : drives) {
        FUZZ_CHECK(drive.root.starts_with('/') && drive.root.ends_with('/'));
        FUZZ_CHECK(roots.insert(drive.root).second);
        FUZZ_CHECK(drive.kind >= platform::DriveUnknown && drive.kind <= platform::DriveRamDisk);
    }
    const std::string path = "/home/user/file";
    const std::string holding = platform::MountPointHolding(text, path);
    // A file can be a mount point of its own (a bind mount).
    FUZZ_CHECK(holding == "/" || holding == path || (holding.starts_with('/') && path.starts_with(holding + "/")));
    platform::FileSystemTypeOfDevice(text, "8:1");
    return 0;
}
