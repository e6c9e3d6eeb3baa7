#include "fileops/treetotals.h"

#include "fileops/location.h"
#include "platform/fstree.h"

#include <dirent.h>
#include <sys/stat.h>

namespace {

void CountObject(int dirFd, const std::string &name, unsigned char kind, bool withBytes, TreeTotals &totals)
{
    if (!withBytes && kind != DT_DIR && kind != DT_UNKNOWN) {
        ++totals.files;
        return;
    }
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
    platform::DirectoryNames children = platform::ReadNames(dir.Get());
    for (size_t i = 0; i < children.names.size(); ++i)
        CountObject(dir.Get(), children.names[i], children.kinds[i], withBytes, totals);
}

}  // namespace

TreeTotals CountTrees(const std::vector<std::string> &paths, bool withBytes)
{
    TreeTotals totals;
    for (const std::string &path : paths) {
        ParentOf parent = OpenParentOf(path);
        if (parent.dir.Valid())
            CountObject(parent.dir.Get(), parent.name, DT_UNKNOWN, withBytes, totals);
    }
    return totals;
}
