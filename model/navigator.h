#pragma once

#include "model/drivetable.h"
#include "model/listing.h"
#include "model/statechange.h"
#include "model/trail.h"
#include "platform/networkmounts.h"

#include <QObject>
#include <QString>
#include <functional>
#include <string>
#include <vector>

// Where the drives come from: the mounted file systems of the running
// system, or whatever a caller gives in their place.
using DriveSource = std::function<std::vector<platform::DriveInfo>()>;

// How the entries of a new layout reach their places: gliding from where
// they are drawn, or flying out of the view's anchor; on the way back to a
// parent directory the directory just left stands at its place at once.
enum class Arrival { Glide, FromAnchor, FromAnchorCurrentInPlace };

// The state of the file manager and the operations on it: the listing of
// the current view's directory, the drive table, the two views, the depth
// and trail, the walked drive, the current entry and the marks. It knows
// no widget; windows follow it through its signals.
class Navigator : public QObject, private ListingHost {
    Q_OBJECT

public:
    explicit Navigator(DriveSource driveSource = platform::FindDrivesWithNetworkMounts);
    ~Navigator() override;

    // --- state
    const ListingModel &Listing() const { return listing_; }
    const DriveTable &Drives() const { return drives_; }
    int Depth() const { return depth_; }          // 0 = the drive level
    SortKey CurrentSortKey() const override { return sortKey_; }
    ViewNumber ActiveView() const { return drives_.ActiveView(); }
    // The drive the listing is walked on (the file panel's drive box); -1
    // before the drives are found.
    int WalkedDrive() const { return walkedDrive_; }
    std::string WalkedDriveRoot() const override;
    bool HasCurrent() const { return listing_.HasCurrent(); }
    const DirEntry &Current() const { return listing_.Current(); }
    int CurrentIndex() const { return listing_.current; }
    bool ParentCurrent() const;  // inside a directory, ".." is the current entry
    int MarkedCount() const { return listing_.markedCount; }

    // --- drives
    void FindDrives();
    void SelectDrive(int drive);  // the current drive of the drive level
    void EnterCurrentDrive();     // from the drive level, always at its root
    void ChangeDrive(int picked); // picked in the drive box: where it was left
    // Asks the drive source again and follows what was mounted or unmounted
    // since: new drives join in the table's order, the remaining ones keep
    // their current directories, and a view on a drive that left goes to the
    // drive level, with log lines. Nothing when the drives are the same.
    void UpdateDrives();

    // --- the listing
    void SelectEntry(int index);
    void SortListing(SortKey key);
    // Marks; ".." is never marked and the totals always equal the marks.
    void ToggleMark();   // the current entry
    void MarkGroup();    // every entry matching the mark mask
    void UnmarkGroup();  // every marked entry matching the mark mask
    void InvertMarks();
    void SetMarkMask(const std::string &mask);  // what MarkGroup and UnmarkGroup match
    // The attributes of the entry at index as they were written to it.
    void SetAttributes(int index, uint32_t attr);

    // --- navigation
    void ActOnCurrentObject();  // the drive at the drive level, else the current entry
    void ActivateEntry();
    void GoBack();
    void ShowDriveLevel();
    void OpenTrailLevel(int level);
    int SplitPath(const std::string &path);

    // --- the views
    void SwitchToFirstView() { SwitchToView(ViewNumber::First); }
    void SwitchToSecondView() { SwitchToView(ViewNumber::Second); }
    void SwitchToView(ViewNumber view);
    void ReReadView();                  // the current view from its first entry
    void ReReadViewKeepingSelection();  // the same, keeping the selected name
    // Opens path (absolute, ending in "/") in the current view as if it had
    // been walked to: on the drive whose root holds it most closely, with
    // the trail from that root and the first entry current. False, with a
    // log line, when it lies deeper than the trail holds.
    bool OpenDirectory(const std::string &path);
    // The same on the given drive, whose root holds path.
    bool OpenDirectoryOn(int drive, const std::string &path);
    // The same in the given view (0 or 1), which becomes the current view.
    bool OpenDirectoryInView(ViewNumber view, const std::string &path);
    // Opens the directory holding the object at path (absolute, no
    // trailing "/") in the first view with that object current, or the
    // first entry when it is not listed. False when the directory is not
    // opened.
    bool ShowObject(const std::string &path);
    // Reads the current view's directory again after another program
    // changed it: the current entry and the marks stay by name, objects
    // still listed glide from where they are drawn to their new places,
    // new ones fly in from the view's anchor, and the camera is not placed
    // again. Nothing at the drive level. A directory removed meanwhile is
    // left for the nearest one above it that still exists.
    void RefreshView();

signals:
    void logLine(const QString &line);
    void entriesReset(int count);
    void currentChanged(int index);
    void pathWalked(const std::string &path);
    // A view's location: a directory, or empty for the drive level.
    void locationShown(ViewNumber view, const std::string &path);
    void activeViewChanged(ViewNumber view);
    void viewShown(ViewNumber view);  // after every switch, also to the view already shown
    void driveLevelShown();
    void walkedDriveChanged(int drive);
    void sortKeyChanged(SortKey key);
    void driveNotReady(const std::string &root);
    void drivesFound();
    void drivesChanged();  // drives came or went after they were found
    void currentDriveChanged(int drive);  // the current drive of the drive level
    void depthChanged(int depth);
    void marksChanged();
    void entryChanged(int index);  // an entry's attributes changed
    // The entries want places: after a read, a sort, a change of drive.
    void layoutWanted(Arrival arrival);
    // A sort or a refresh moved the entries: the one now at index i stood at
    // previousIndex[i], or is new where that is -1.
    void entriesReordered(const std::vector<int> &previousIndex);
    // The current entry (the directory being entered) became trail record level.
    void trailRecordEntered(int level);
    // The trail was built anew from a path: records 0 ... records - 1.
    void trailRebuilt(int records);
    // A directory is being read; the wait ends with waitEnded.
    void waitStarted();
    void waitEnded();
    // A file the user acted on, to be opened: its full path and the
    // directory it lies in.
    void fileActivated(const std::string &path, const std::string &directory);
    // After each of entriesReset, currentChanged, depthChanged,
    // currentDriveChanged, activeViewChanged, marksChanged, drivesFound,
    // entryChanged and locationShown, with what it touched.
    void stateChanged(StateAspects aspects);

private:
    // ListingHost
    void Log(const QString &line) override { emit logLine(line); }
    void EntriesReset(int count) override
    {
        emit entriesReset(count);
        emit stateChanged(StateAspect::Entries);
    }
    void CurrentSelected(int index) override
    {
        emit currentChanged(index);
        emit stateChanged(StateAspect::Current);
    }
    void PathWalked(const std::string &path) override { emit pathWalked(path); }
    void DirectoryRead(const std::string &path) override;

    bool DriveSelected() const;
    std::string &WalkedDrivePath();
    void SetWalkedDrive(int drive);
    void FillDriveSlots(const DriveTable &before, const std::vector<platform::DriveInfo> &found);
    void LogDriveChanges(const DriveTable &before);
    void SetDepth(int depth);
    void LeaveDirectory();
    void EnterDirectory(const DirEntry &entry);
    // The log line for a directory deeper than the trail holds.
    void LogTooDeep(const std::string &directory);
    void StartFile(const DirEntry &entry);
    void ReadViewDirectory(ViewNumber view);
    void EnterView(ViewNumber view);
    int RebuildTrail(const std::string &root, const std::string &path);
    bool OpenInView(ViewNumber view, int drive, const std::string &path);

    DriveSource driveSource_;
    ListingModel listing_;
    DriveTable drives_;
    int depth_ = 0;
    SortKey sortKey_ = SortKey::Name;
    int walkedDrive_ = -1;
};
