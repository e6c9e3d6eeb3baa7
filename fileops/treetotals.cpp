#include "fileops/treetotals.h"

#include "fileops/location.h"
#include "platform/dirchain.h"
#include "platform/fstree.h"

#include <dirent.h>
#include <sys/stat.h>

namespace {

// Counts one object; true when it is a directory to go into, whose status
// is then in status.
bool CountObject(int dirFd, const std::string &name, unsigned char kind, bool withBytes, TreeTotals &totals,
                 struct stat &status)
{
    if (!withBytes && kind != DT_DIR && kind != DT_UNKNOWN) {
        ++totals.files;
        return false;
    }
    if (platform::StatAt(dirFd, name, status) != 0)
        return false;
    if (S_ISDIR(status.st_mode))
        return true;
    ++totals.files;
    totals.bytes += S_ISREG(status.st_mode) ? int64_t(status.st_size) : 0;
    return false;
}

// The walk keeps its place in a list of its own and holds a bounded number
// of directories open, so a tree of any depth is counted; a directory that
// is already on the walk (a loop of bind mounts) is not counted again.
void CountTree(int dirFd, const std::string &name, bool withBytes, TreeTotals &totals)
{
    struct stat status {};
    if (!CountObject(dirFd, name, DT_UNKNOWN, withBytes, totals, status))
        return;
    platform::DirectoryChain chain(dirFd);
    struct Level {
        platform::DirectoryNames names;
        size_t next = 0;
    };
    std::vector<Level> levels;
    auto enter = [&](const std::string &child) {
        if (!chain.Holds(status.st_dev, status.st_ino) && chain.Enter(child) == 0)
            levels.push_back({platform::ReadNames(chain.Innermost()), 0});
    };
    enter(name);
    while (!levels.empty()) {
        Level &level = levels.back();
        if (level.next == level.names.names.size()) {
            levels.pop_back();
            chain.Leave();
            continue;
        }
        size_t i = level.next++;
        const std::string child = level.names.names[i];
        if (CountObject(chain.Innermost(), child, level.names.kinds[i], withBytes, totals, status))
            enter(child);
    }
}

}  // namespace

TreeTotals CountTrees(const std::vector<std::string> &paths, bool withBytes)
{
    TreeTotals totals;
    for (const std::string &path : paths) {
        ParentOf parent = OpenParentOf(path);
        if (parent.dir.Valid())
            CountTree(parent.dir.Get(), parent.name, withBytes, totals);
    }
    return totals;
}
