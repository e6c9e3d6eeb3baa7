// Moving through the file system one level at a time: acting on the current
// object, entering and leaving directories, going back and to the drive
// level, and starting files.
#include "model/navigator.h"

#include "model/texts.h"

namespace {

// Tells the end of the wait, however the read ends.
class Wait {
public:
    explicit Wait(Navigator &nav) : nav_(nav) { emit nav_.waitStarted(); }
    ~Wait() { emit nav_.waitEnded(); }
    Wait(const Wait &) = delete;
    Wait &operator=(const Wait &) = delete;

private:
    Navigator &nav_;
};

}  // namespace

// Leaves the directory through "..": the parent is read with the directory
// just left current, and that one stands at its place at once while the
// others fly out of the anchor.
void Navigator::LeaveDirectory()
{
    std::string &path = WalkedDrivePath();
    std::string parent = path.substr(0, path.size() - 1);
    size_t slash = parent.rfind('/');
    size_t keep = slash == std::string::npos ? 0 : slash + 1;
    listing_.RestoreOnNextRead(parent.substr(keep));
    path = parent.substr(0, keep);
    listing_.ReadDirectory(path);
    SetDepth(depth_ - 1);
    emit layoutWanted(Arrival::FromAnchorCurrentInPlace);
}

// Enters a directory; the trail records it, standing where it was entered.
// The trail holds the drive root and the directories below it, so a
// directory that would go deeper than the trail holds is not entered.
void Navigator::EnterDirectory(const DirEntry &entry)
{
    if (depth_ >= TrailCapacity) {
        LogTooDeep(entry.name);
        return;
    }
    listing_.trail[size_t(depth_)] = entry;
    emit trailRecordEntered(depth_);
    std::string &path = WalkedDrivePath();
    path += entry.name + "/";
    listing_.ReadDirectory(path);
    SelectEntry(0);
    SetDepth(depth_ + 1);
    emit layoutWanted(Arrival::FromAnchor);
}

void Navigator::LogTooDeep(const std::string &directory)
{
    emit logLine(ModelText::tr("Hĺbka adresárov je obmedzená na %1 úrovní, adresár sa neotvorí: ").arg(TrailCapacity)
                 + QString::fromStdString(directory));
}

void Navigator::StartFile(const DirEntry &entry)
{
    const std::string &directory = WalkedDrivePath();
    emit fileActivated(directory + entry.name, directory);
}

void Navigator::ActOnCurrentObject()
{
    if (depth_ == 0)
        EnterCurrentDrive();
    else
        ActivateEntry();
}

// An empty listing (a directory that cannot be read) has no entry to act on.
void Navigator::ActivateEntry()
{
    if (!listing_.HasCurrent() || !DriveSelected())
        return;
    emit logLine(ModelText::tr("Vstup do adresára..."));
    Wait wait(*this);
    const DirEntry entry = listing_.Current();  // a copy: the read reuses the record
    if (entry.IsDirectory() && entry.IsParent())
        LeaveDirectory();
    else if (entry.IsDirectory())
        EnterDirectory(entry);
    else
        StartFile(entry);
}

// Entry 0 is ".." in every directory below a drive's root. A directory
// that cannot be read lists no entry at all; Back then climbs by the path.
void Navigator::GoBack()
{
    if (depth_ <= 0)
        return;
    SelectEntry(0);
    if (depth_ == 1) {
        ShowDriveLevel();
    } else if (listing_.count == 0 && DriveSelected()) {
        emit logLine(ModelText::tr("Vstup do adresára..."));
        Wait wait(*this);
        LeaveDirectory();
    } else {
        ActivateEntry();
    }
}

// The listing stays as it is; the scene shows the drives.
void Navigator::ShowDriveLevel()
{
    SetDepth(0);
    emit driveLevelShown();
    size_t view = size_t(drives_.ActiveView());
    drives_.viewPath[view].clear();
    emit locationShown(ViewNumber(view), std::string());
    emit stateChanged(StateAspect::Location);
    SelectDrive(drives_.viewDrive[view]);
}

// A trail box: its directory becomes the view's directory and is read
// anew through the view's own switch.
void Navigator::OpenTrailLevel(int level)
{
    std::string path = WalkedDriveRoot();
    for (int k = 1; k <= level; ++k)
        path += listing_.trail[size_t(k)].name + "/";
    drives_.viewPath[size_t(drives_.ActiveView())] = path;
    SelectEntry(0);
    ReReadView();
}

int Navigator::SplitPath(const std::string &path)
{
    return RebuildTrail(WalkedDriveRoot(), path);
}

int Navigator::RebuildTrail(const std::string &root, const std::string &path)
{
    int records = BuildTrail(listing_.trail, root, path);
    emit trailRebuilt(records);
    return records;
}
