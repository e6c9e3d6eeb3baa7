#include "tests/support/ramdisk.h"

#include "tests/platform/mount_namespace.h"
#include "tests/support/tree_support.h"

#include <sys/mount.h>

std::string WithRamDisk(const std::string &mountPoint, const std::string &options,
                        const std::function<std::string()> &work)
{
    return RunInChild([&] {
        if (OwnMountNamespace() && mount("ramdisk", mountPoint.c_str(), "tmpfs", 0, options.c_str()) == 0)
            return work();
        return std::string("skip");
    });
}
