// Drives that come and go while the program runs: the drive table follows
// the drive source again, keeping each remaining drive's current directory,
// and a view whose drive left goes to the drive level.
#include "model/navigator.h"
#include "model/texts.h"

#include <algorithm>

namespace {

bool SameDrives(const DriveTable &table, const std::vector<platform::DriveInfo> &found)
{
    if (size_t(table.driveCount) != found.size())
        return false;
    for (size_t i = 0; i < found.size(); ++i) {
        if (table.root[i] != found[i].root || table.kind[i] != found[i].kind || table.volume[i] != found[i].volume)
            return false;
    }
    return true;
}

// The index in table of the drive whose root is root, or -1.
int IndexOfRoot(const DriveTable &table, const std::string &root)
{
    for (int i = 0; i < table.driveCount; ++i) {
        if (table.root[size_t(i)] == root)
            return i;
    }
    return -1;
}

// Where the drive at index old of before stands in after; -1 when it left.
int IndexAfterChange(const DriveTable &before, int old, const DriveTable &after)
{
    return old >= 0 && old < before.driveCount ? IndexOfRoot(after, before.root[size_t(old)]) : -1;
}

QString Text(const std::string &bytes) { return QString::fromStdString(bytes); }

}  // namespace

void Navigator::UpdateDrives()
{
    std::vector<platform::DriveInfo> found = driveSource_();
    if (found.size() > size_t(DriveCapacity))
        found.resize(size_t(DriveCapacity));
    if (drives_.driveCount == 0 || found.empty() || SameDrives(drives_, found))
        return;
    const DriveTable before = drives_;
    FillDriveSlots(before, found);
    LogDriveChanges(before);
    auto after = [&](int old) { return std::max(IndexAfterChange(before, old, drives_), 0); };
    bool activeLeft = false;
    for (size_t view = 0; view < 2; ++view) {
        bool left = !before.viewPath[view].empty() && IndexAfterChange(before, before.viewPathDrive[view], drives_) < 0;
        if (left) {
            drives_.viewPath[view].clear();
            emit logLine(ModelText::tr("Jednotka %1 už nie je pripojená: pohľad %2 prechádza na výber disku.")
                             .arg(Text(before.root[size_t(before.viewPathDrive[view])]))
                             .arg(view + 1));
            activeLeft = activeLeft || ViewNumber(view) == drives_.ActiveView();
        }
        drives_.viewPathDrive[view] = after(before.viewPathDrive[view]);
        drives_.viewDrive[view] = after(before.viewDrive[view]);
    }
    drives_.currentDrive = after(before.currentDrive);
    walkedDrive_ = after(walkedDrive_);
    emit drivesChanged();
    if (activeLeft && depth_ > 0) {
        SetWalkedDrive(drives_.viewDrive[size_t(drives_.ActiveView())]);
        ShowDriveLevel();
    } else {
        SetWalkedDrive(walkedDrive_);
        SelectDrive(drives_.currentDrive);
    }
}

// The drives found, in their order; a drive that stays keeps its current
// directory.
void Navigator::FillDriveSlots(const DriveTable &before, const std::vector<platform::DriveInfo> &found)
{
    for (size_t i = 0; i < size_t(DriveCapacity); ++i) {
        const platform::DriveInfo drive = i < found.size() ? found[i] : platform::DriveInfo{};
        int old = IndexOfRoot(before, drive.root);
        drives_.root[i] = drive.root;
        drives_.kind[i] = drive.kind;
        drives_.volume[i] = drive.volume;
        drives_.path[i] = old >= 0 && i < found.size() ? before.path[size_t(old)] : drive.root;
    }
    drives_.driveCount = int(found.size());
}

void Navigator::LogDriveChanges(const DriveTable &before)
{
    for (int i = 0; i < before.driveCount; ++i) {
        if (IndexAfterChange(before, i, drives_) < 0)
            emit logLine(ModelText::tr("Jednotka odpojená: ") + Text(before.root[size_t(i)]));
    }
    for (int i = 0; i < drives_.driveCount; ++i) {
        if (IndexAfterChange(drives_, i, before) < 0)
            emit logLine(ModelText::tr("Nová jednotka: ") + Text(drives_.root[size_t(i)]));
    }
}
