#include "model/trail.h"

namespace {

void StoreRecord(DirEntry &record, const std::string &name, int level, TrailGeometry geometry)
{
    record.name = name;
    record.attr = AttrDirectory;
    float offset = -float(level) * geometry.levelGap;
    record.layoutPos = geometry.matrixLayout ? Vec3{0, 0, offset} : Vec3{0, offset, 0};
    record.drawPos = record.layoutPos;
}

}  // namespace

std::string RootRecordName(const std::string &driveRoot)
{
    if (driveRoot.size() <= 1)
        return "/";
    return driveRoot.back() == '/' ? driveRoot.substr(0, driveRoot.size() - 1) : driveRoot;
}

int BuildTrail(std::span<DirEntry> trail, const std::string &driveRoot, const std::string &path,
               TrailGeometry geometry)
{
    if (path.empty() || trail.empty())
        return 0;
    // Every path lies on the root file system; a path outside driveRoot
    // (which navigation never produces) is walked from "/".
    std::string root = path.starts_with(driveRoot) && !driveRoot.empty() ? driveRoot : "/";
    StoreRecord(trail[0], RootRecordName(root), 0, geometry);
    int level = 1;
    std::string component;
    for (size_t i = root.size(); i < path.size() && level < int(trail.size()); ++i) {
        if (path[i] != '/') {
            component += path[i];
            continue;
        }
        StoreRecord(trail[level], component, level, geometry);
        component.clear();
        ++level;
    }
    return level;
}
