#pragma once

#include <functional>
#include <string>
#include <vector>

namespace platform {

// Drive kinds, numbered as the textures and the drive table expect them.
enum DriveKind {
    DriveUnknown = 0,
    DriveNoRoot = 1,
    DriveRemovable = 2,
    DriveFixed = 3,
    DriveRemote = 4,
    DriveCdRom = 5,
    DriveRamDisk = 6
};

// One drive: a mounted file system a user would recognise.
struct DriveInfo {
    std::string root;    // mount point ending in "/": "/", "/home/", "/media/usb/"
    int kind = DriveUnknown;
    std::string volume;  // file-system label, empty if none

    bool operator==(const DriveInfo &) const = default;
};

constexpr int MaxDrives = 25;

// What drive discovery asks the system beyond the mount table. Devices are
// paths as the mount table names them ("/dev/sdb1").
struct DriveProbe {
    std::function<bool(const std::string &device)> isRemovable;
    std::function<std::string(const std::string &device)> labelOf;   // "" if none
    std::function<bool(const std::string &dir)> isWritable;          // by the current user
    std::function<bool(const std::string &path)> isDirectory;
};

// The probe that asks the running system (sysfs, /dev/disk/by-label, access()).
DriveProbe SystemDriveProbe();

// Parses /proc/self/mountinfo text into the drives a user would recognise:
// the root file system first (always present, even when the text lacks it),
// then the rest ordered by mount point; at most MaxDrives, the rest dropped.
std::vector<DriveInfo> DrivesFromMountInfo(const std::string &mountinfo, const DriveProbe &probe);

// The drives of the running system.
std::vector<DriveInfo> FindMountedDrives();

// File-system label of the drive mounted at root (ending in "/"); "" when
// there is none or anything fails.
std::string VolumeLabel(const std::string &root);

// Kind of the drive mounted at root (ending in "/"); DriveUnknown when root
// is not the mount point of a drive.
int DriveKindOf(const std::string &root);

// The type of the file system holding path (links followed) as the mount
// table names it ("ext4", "vfat", "fuseblk"); "" when it cannot be told.
std::string FileSystemTypeOf(const std::string &path);
// The type of the file system whose device number ("major:minor") is device
// in /proc/self/mountinfo text; "" when no mount has it.
std::string FileSystemTypeOfDevice(const std::string &mountinfo, const std::string &device);

// The mount point holding path (absolute, links resolved) in
// /proc/self/mountinfo text: the visible mount whose point is the longest
// one path lies under; "/" when none. No trailing "/" but for the root.
std::string MountPointHolding(const std::string &mountinfo, const std::string &path);
// The same on the running system, links of path followed.
std::string MountPointOf(const std::string &path);

// The parts of the system probe, with the system directories as parameters.
// Whether the disk holding the block device at device (a partition's disk
// for a partition) is removable, as sysfs mounted at sysRoot says.
bool DeviceIsRemovable(const std::string &device, const std::string &sysRoot);
// The label whose entry in byLabelDir (udev's /dev/disk/by-label) leads to
// device, with udev's \xHH escapes decoded; "" if none.
std::string DeviceLabel(const std::string &device, const std::string &byLabelDir);

}  // namespace platform
