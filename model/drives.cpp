// The drive table: the drive scan at start-up, the current drive of the
// drive level, entering a drive from there and changing drives in the file
// panel's drive box.
#include "model/navigator.h"

#include "platform/drives.h"

void Navigator::FindDrives()
{
    for (const platform::DriveInfo &found : driveSource_()) {
        if (drives_.driveCount == DriveCapacity)
            break;
        size_t i = size_t(drives_.driveCount);
        drives_.volume[i] = found.volume;
        drives_.root[i] = found.root;
        drives_.path[i] = found.root;
        drives_.kind[i] = found.kind;
        if (i == 0) {
            drives_.viewDrive = {0, 0};
            drives_.viewPath = {std::string(), std::string()};
            emit locationShown(ViewNumber::Second, std::string());
            emit stateChanged(StateAspect::Location);
            emit locationShown(ViewNumber::First, std::string());
            emit stateChanged(StateAspect::Location);
        }
        ++drives_.driveCount;
    }
    if (drives_.driveCount > 0)
        SetWalkedDrive(drives_.viewDrive[size_t(drives_.ActiveView())]);
    emit drivesFound();
    emit stateChanged(StateAspect::Drives);
}

std::string Navigator::WalkedDriveRoot() const
{
    return DriveSelected() ? drives_.root[size_t(walkedDrive_)] : std::string();
}

bool Navigator::DriveSelected() const { return walkedDrive_ >= 0 && walkedDrive_ < drives_.driveCount; }

std::string &Navigator::WalkedDrivePath() { return drives_.path[size_t(walkedDrive_)]; }

void Navigator::SetWalkedDrive(int drive)
{
    walkedDrive_ = drive;
    emit walkedDriveChanged(drive);
}

void Navigator::SelectDrive(int drive)
{
    drives_.currentDrive = drive;
    emit currentDriveChanged(drive);
    emit stateChanged(StateAspect::CurrentDrive);
}

void Navigator::EnterCurrentDrive()
{
    if (drives_.currentDrive < 0 || drives_.currentDrive >= drives_.driveCount)
        return;
    size_t drive = size_t(drives_.currentDrive);
    SetWalkedDrive(int(drive));
    drives_.path[drive] = drives_.root[drive];
    if (listing_.ReadDirectory(drives_.path[drive])) {
        drives_.viewDrive[size_t(drives_.ActiveView())] = int(drive);
        SelectEntry(0);
        SetDepth(SplitPath(drives_.path[drive]));  // the trail's one record: the drive root
        emit layoutWanted(Arrival::FromAnchor);
    } else {
        emit driveNotReady(drives_.root[drive]);
    }
    drives_.volume[drive] = platform::VolumeLabel(drives_.root[drive]);
}

// A drive that is not ready gives way to the current view's drive again.
void Navigator::ChangeDrive(int picked)
{
    if (picked < 0 || picked >= drives_.driveCount)
        return;
    SetWalkedDrive(picked);
    int &viewDrive = drives_.viewDrive[size_t(drives_.ActiveView())];
    bool ready = listing_.ReadDirectory(drives_.path[size_t(picked)]);
    SelectEntry(0);
    if (ready) {
        viewDrive = picked;
    } else {
        emit driveNotReady(drives_.root[size_t(picked)]);
        SetWalkedDrive(viewDrive);
        listing_.ReadDirectory(drives_.path[size_t(viewDrive)]);
        SelectEntry(0);
    }
    SetDepth(SplitPath(drives_.path[size_t(walkedDrive_)]));
    emit layoutWanted(Arrival::Glide);
}
