#include "fileops/treetotals.h"

#include "fileops/location.h"
#include "platform/fstree.h"

#include <sys/stat.h>

namespace {

void CountObject(int dirFd, const std::string &name, TreeTotals &totals)
{
    struct stat status {};
    if (platform::StatAt(dirFd, name, status) != 0)
        return;
    if (!S_ISDIR(status.st_mode)) {
        ++totals.files;
        totals.bytes += S_ISREG(status.st_mode) ? int64_t(status.st_size) : 0;
        return;
    }
    platform::UniqueFd dir = platform::OpenDirectoryAt(dirFd, name);
    if (!dir.Valid())
        return;
    for (const std::string &child : platform::ReadNames(dir.Get()).names)
        CountObject(dir.Get(), child, totals);
}

}  // namespace

TreeTotals CountTrees(const std::vector<std::string> &paths)
{
    TreeTotals totals;
    for (const std::string &path : paths) {
        ParentOf parent = OpenParentOf(path);
        if (parent.dir.Valid())
            CountObject(parent.dir.Get(), parent.name, totals);
    }
    return totals;
}
