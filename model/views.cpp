// The two views: switching between them, re-reading the current one, and
// the re-read after a return to the application that keeps the selection.
#include "model/navigator.h"

#include <algorithm>

// Reads the view's directory on the drive it was read on last.
void Navigator::ReadViewDirectory(ViewNumber view)
{
    int drive = drives_.viewPathDrive[size_t(view)];
    SetWalkedDrive(drive);
    drives_.path[size_t(drive)] = drives_.viewPath[size_t(view)];
    listing_.ReadDirectory(drives_.viewPath[size_t(view)]);
    SelectEntry(0);
}

// Shows the view from its start: the camera placed anew, the trail built
// from its path, its drive current and its directory read from the first
// entry, the entries flying out of its anchor.
void Navigator::EnterView(ViewNumber view)
{
    drives_.firstActive = view == ViewNumber::First;
    emit activeViewChanged(view);
    emit stateChanged(StateAspect::ActiveView);
    const std::string &path = drives_.viewPath[size_t(view)];
    std::string root = path.empty() ? std::string() : drives_.root[size_t(drives_.viewPathDrive[size_t(view)])];
    SetDepth(RebuildTrail(root, path));
    SelectDrive(drives_.viewDrive[size_t(view)]);
    if (depth_ != 0)
        ReadViewDirectory(view);
    else
        emit driveLevelShown();
    emit layoutWanted(Arrival::FromAnchor);
}

void Navigator::SwitchToView(ViewNumber view)
{
    if (drives_.ActiveView() != view)
        EnterView(view);
    emit viewShown(view);
}

void Navigator::ReReadView()
{
    ViewNumber view = drives_.ActiveView();
    EnterView(view);
    emit viewShown(view);
}

void Navigator::ReReadViewKeepingSelection()
{
    std::string selectedName;
    bool remembered = listing_.HasCurrent();
    if (remembered)
        selectedName = listing_.Current().name;
    ReReadView();
    if (remembered) {
        for (int i = 0; i < listing_.count; ++i) {
            if (listing_.items[size_t(i)]->name == selectedName)
                SelectEntry(i);
        }
    }
}

bool Navigator::OpenDirectory(const std::string &path)
{
    return OpenDirectoryInView(drives_.ActiveView(), path);
}

bool Navigator::OpenDirectoryInView(ViewNumber view, const std::string &path)
{
    if (drives_.driveCount == 0)
        return false;
    int drive = 0;  // the root file system's drive holds every path
    for (int i = 0; i < drives_.driveCount; ++i) {
        const std::string &root = drives_.root[size_t(i)];
        if (path.starts_with(root) && root.size() > drives_.root[size_t(drive)].size())
            drive = i;
    }
    return OpenInView(view, drive, path);
}

bool Navigator::OpenDirectoryOn(int drive, const std::string &path)
{
    return OpenInView(drives_.ActiveView(), drive, path);
}

bool Navigator::OpenInView(ViewNumber view, int drive, const std::string &path)
{
    if (drive < 0 || drive >= drives_.driveCount ||
        !path.starts_with(drives_.root[size_t(drive)]))
        return false;
    const std::string &root = drives_.root[size_t(drive)];
    long depth = 1 + std::count(path.begin() + long(root.size()), path.end(), '/');
    if (depth > TrailCapacity) {
        LogTooDeep(path);
        return false;
    }
    drives_.viewDrive[size_t(view)] = drive;
    drives_.viewPathDrive[size_t(view)] = drive;
    drives_.viewPath[size_t(view)] = path;
    EnterView(view);
    emit viewShown(view);
    return true;
}

void Navigator::DirectoryRead(const std::string &path)
{
    ViewNumber view = drives_.ActiveView();
    drives_.viewPath[size_t(view)] = path;
    drives_.viewPathDrive[size_t(view)] = walkedDrive_;
    emit locationShown(view, path);
    emit stateChanged(StateAspect::Location);
}
