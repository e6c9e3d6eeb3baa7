#include "model/trail.h"

namespace {

void StoreRecord(DirEntry &record, const std::string &name)
{
    record.name = name;
    record.attr = AttrDirectory;
}

}  // namespace

std::string RootRecordName(const std::string &driveRoot)
{
    if (driveRoot.size() <= 1)
        return "/";
    return driveRoot.back() == '/' ? driveRoot.substr(0, driveRoot.size() - 1) : driveRoot;
}

int BuildTrail(std::span<DirEntry> trail, const std::string &driveRoot, const std::string &path)
{
    if (path.empty() || trail.empty())
        return 0;
    // Every path lies on the root file system; a path outside driveRoot
    // (which navigation never produces) is walked from "/".
    std::string root = path.starts_with(driveRoot) && !driveRoot.empty() ? driveRoot : "/";
    StoreRecord(trail[0], RootRecordName(root));
    int level = 1;
    std::string component;
    for (size_t i = root.size(); i < path.size() && level < int(trail.size()); ++i) {
        if (path[i] != '/') {
            component += path[i];
            continue;
        }
        StoreRecord(trail[level], component);
        component.clear();
        ++level;
    }
    return level;
}
