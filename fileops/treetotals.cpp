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

// The directory of the last path asked for, kept open: the objects of one
// move mostly lie in one directory and go into one.
class LastDirectory {
public:
    // The open directory of path's object, or -1; name gets its name.
    int Of(const std::string &path, std::string &name)
    {
        SplitPath split = SplitAtLastSeparator(path);
        name = split.name;
        if (!opened_ || split.directory != directory_) {
            dir_ = split.directory.empty() ? platform::UniqueFd() : platform::OpenDirectoryPath(split.directory);
            directory_ = split.directory;
            opened_ = true;
        }
        return dir_.Get();
    }

private:
    std::string directory_;
    platform::UniqueFd dir_;
    bool opened_ = false;
};

}  // namespace

TreeTotals CountTreeAt(int dirFd, const std::string &name, bool withBytes)
{
    TreeTotals totals;
    CountTree(dirFd, name, withBytes, totals);
    return totals;
}

// A source that cannot be looked at counts as one: it fails as a file. An
// empty source is a refused entry, which counts nothing.
int64_t CountMoveObjects(const std::vector<std::pair<std::string, std::string>> &transfers)
{
    int64_t objects = 0;
    LastDirectory sources, targets;
    for (const auto &[source, target] : transfers) {
        if (source.empty())
            continue;
        std::string name, targetName;
        int from = sources.Of(source, name), into = targets.Of(target, targetName);
        struct stat status {}, directory {};
        bool known = from >= 0 && platform::StatAt(from, name, status) == 0;
        if (known && S_ISDIR(status.st_mode) && !(into >= 0 && fstat(into, &directory) == 0 &&
                                                  MoveCountsAsOne(status, directory)))
            objects += CountTreeAt(from, name, false).files;
        else
            ++objects;
    }
    return objects;
}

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
