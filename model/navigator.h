#pragma once

#include "model/drivetable.h"
#include "model/listing.h"
#include "model/trail.h"
#include "model/vec3.h"

#include <QObject>
#include <QString>
#include <string>

// What the navigator asks of the scene that shows it: the scene places the
// entries and drives, keeps each view's anchor, knows the texture slots and
// shows a wait while a directory is read.
class NavigatorHost {
public:
    virtual ~NavigatorHost() = default;
    virtual void LayoutEntries(bool fromAnchor) = 0;
    virtual void LayoutDrives(bool resetDrawn) = 0;
    virtual Vec3 ViewAnchor(int view) const = 0;
    virtual TrailGeometry TrailLayout() const = 0;
    virtual int DirTexture() const = 0;
    virtual int FileTexture() const = 0;
    virtual void BeginWait() = 0;
    virtual void EndWait() = 0;
};

// The state of the file manager and the operations on it: the listing of
// the current view's directory, the drive table, the two views, the depth
// and trail, the walked drive, the current entry and the marks. It knows
// no widget; windows follow it through its signals.
class Navigator : public QObject, private ListingHost {
    Q_OBJECT

public:
    explicit Navigator(NavigatorHost &host);
    ~Navigator() override;

    // --- state
    const ListingModel &Listing() const { return listing_; }
    ListingModel &Listing() { return listing_; }  // the scene eases the records
    const DriveTable &Drives() const { return drives_; }
    DriveTable &Drives() { return drives_; }      // the scene eases the drives
    int Depth() const { return depth_; }          // 0 = the drive level
    int SortKey() const override { return sortKey_; }
    int ActiveView() const { return drives_.ActiveView(); }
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

    // --- the listing
    void SelectEntry(int index);
    void SortListing(int key);
    // Marks; ".." is never marked and the totals always equal the marks.
    void ToggleMark();   // the current entry
    void MarkGroup();    // every entry matching the mark mask
    void UnmarkGroup();  // every marked entry matching the mark mask
    void InvertMarks();

    // --- navigation
    void ActOnCurrentObject();  // the drive at the drive level, else the current entry
    void ActivateEntry();
    void GoBack();
    void ShowDriveLevel();
    void OpenTrailLevel(int level);
    int SplitPath(const std::string &path);
    void RunFile(const std::string &name, const std::string &directory);

    // --- the views
    void SwitchToFirstView() { SwitchToView(0); }
    void SwitchToSecondView() { SwitchToView(1); }
    void SwitchToView(int view);
    void ReReadView();                  // the current view from its first entry
    void ReReadViewKeepingSelection();  // the same, keeping the selected name
    // Opens path (absolute, ending in "/") in the current view as if it had
    // been walked to: on the drive whose root holds it most closely, with
    // the trail from that root and the first entry current. False, with a
    // log line, when it lies deeper than the trail holds.
    bool OpenDirectory(const std::string &path);

signals:
    void logLine(const QString &line);
    void entriesReset(int count);
    void currentChanged(int index);
    void pathWalked(const std::string &path);
    // A view's location: a directory, or empty for the drive level.
    void locationShown(int view, const std::string &path);
    void activeViewChanged(int view);
    void viewShown(int view);  // after every switch, also to the view already shown
    void driveLevelShown();
    void walkedDriveChanged(int drive);
    void sortKeyChanged(int key);
    void driveNotReady(const std::string &root);
    void drivesFound();
    void currentDriveChanged(int drive);  // the current drive of the drive level
    void depthChanged(int depth);
    void marksChanged();

private:
    // ListingHost
    void Log(const QString &line) override { emit logLine(line); }
    int DirTexture() const override { return host_.DirTexture(); }
    int FileTexture() const override { return host_.FileTexture(); }
    void EntriesReset(int count) override { emit entriesReset(count); }
    void CurrentSelected(int index) override { emit currentChanged(index); }
    void PathWalked(const std::string &path) override { emit pathWalked(path); }
    void DirectoryRead(const std::string &path) override;

    bool DriveSelected() const;
    std::string &WalkedDrivePath();
    void SetWalkedDrive(int drive);
    void SetDepth(int depth);
    void LeaveDirectory();
    void EnterDirectory(const DirEntry &entry);
    // The log line for a directory deeper than the trail holds.
    void LogTooDeep(const std::string &directory);
    void StartFile(const DirEntry &entry);
    void ReadViewDirectory(int view);

    NavigatorHost &host_;
    ListingModel listing_;
    DriveTable drives_;
    int depth_ = 0;
    int sortKey_ = 0;
    int walkedDrive_ = -1;
};
