#include "platform/drives.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <sstream>

namespace platform {
namespace {

namespace fs = std::filesystem;

// One line of /proc/self/mountinfo, its fields decoded.
struct MountEntry {
    std::string id;
    std::string parentId;
    std::string device;      // "major:minor" of the file system
    std::string fsRoot;      // directory of the file system shown at the mount point
    std::string mountPoint;
    std::string fsType;
    std::string source;      // "/dev/sdb1", "server:/export", "tmpfs", ...
};

// A mount that is a drive, with its kind.
struct DriveMount {
    MountEntry mount;
    int kind;
};

// Kernel interfaces and helpers that are mounted like file systems.
const std::set<std::string> PseudoTypes = {
    "proc",   "sysfs",      "cgroup",  "cgroup2",   "devpts",   "devtmpfs", "debugfs",
    "tracefs", "securityfs", "selinuxfs", "pstore", "bpf",      "mqueue",   "hugetlbfs",
    "configfs", "fusectl",  "binfmt_misc", "autofs", "efivarfs", "nsfs",    "rpc_pipefs",
    // A layered view (containers, builds); as the root file system it is still
    // a drive, as the root always is.
    "overlay",
    // The bridge of the desktop's network mounts to files: each of its mounts
    // is a drive of its own, found through GIO.
    "fuse.gvfsd-fuse",
};

const std::set<std::string> RemoteTypes = {
    "nfs",  "nfs4",    "cifs",      "smb3",  "smbfs",      "ncpfs",       "9p",
    "ceph", "glusterfs", "fuse.glusterfs", "afs", "lustre", "davfs",      "virtiofs",
    "vboxsf", "fuse.vmhgfs-fuse", "fuse.sshfs", "fuse.rclone", "fuse.s3fs", "fuse.curlftpfs",
};

const std::set<std::string> CdRomTypes = {"iso9660", "udf"};
const std::set<std::string> RamDiskTypes = {"tmpfs", "ramfs"};

// Places the system keeps for itself, whatever is mounted there: device
// nodes and /dev/shm, kernel interfaces, the runtime directory (/run,
// /run/lock, /run/user/<uid> with its gvfs and portal mounts) and the images
// of snap packages. /run/media holds removable media and is not one of them.
// So of the RAM disks, /tmp and those mounted elsewhere by hand are drives.
const char *const SystemAreas[] = {"/dev", "/proc", "/sys", "/run", "/snap", "/var/lib/snapd/snap"};
const char *const RemovableMediaAreas[] = {"/media", "/run/media"};

// True when path is dir or lies below it.
bool IsUnder(const std::string &path, const std::string &dir) {
    if (!path.starts_with(dir)) return false;
    return path.size() == dir.size() || dir.back() == '/' || path[dir.size()] == '/';
}

bool IsUnderAny(const std::string &path, const auto &dirs) {
    return std::any_of(std::begin(dirs), std::end(dirs),
                       [&](const char *dir) { return IsUnder(path, dir); });
}

int DigitValue(char c, int base) {
    int value = -1;
    if (c >= '0' && c <= '9') value = c - '0';
    else if (c >= 'a' && c <= 'f') value = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F') value = c - 'A' + 10;
    return value < base ? value : -1;
}

// Replaces every escape (introducer followed by exactly `digits` digits in
// `base`) by the byte it codes; anything else is kept as it is.
std::string DecodeByteEscapes(const std::string &text, const std::string &introducer, int digits,
                              int base) {
    std::string out;
    size_t i = 0;
    while (i < text.size()) {
        size_t end = i + introducer.size() + digits;
        int byte = 0;
        bool escape = text.compare(i, introducer.size(), introducer) == 0 && end <= text.size();
        for (size_t d = i + introducer.size(); escape && d < end; ++d) {
            int value = DigitValue(text[d], base);
            escape = value >= 0;
            byte = byte * base + value;
        }
        if (escape) {
            out += static_cast<char>(byte & 0xff);
            i = end;
        } else {
            out += text[i++];
        }
    }
    return out;
}

// The mount table writes space, tab, newline and backslash as \ooo.
std::string DecodeMountField(const std::string &field) { return DecodeByteEscapes(field, "\\", 3, 8); }

// udev writes the bytes of a label it does not keep in a link name as \xHH.
std::string DecodeUdevName(const std::string &name) { return DecodeByteEscapes(name, "\\x", 2, 16); }

// Fields: id parent major:minor root mount-point options [optional...] - type source super-options
std::optional<MountEntry> ParseMountLine(const std::string &line) {
    std::istringstream in(line);
    std::vector<std::string> fields{std::istream_iterator<std::string>(in), {}};
    auto separator = std::find(fields.begin() + std::min<size_t>(fields.size(), 6), fields.end(), "-");
    if (fields.end() - separator < 3) return std::nullopt;
    MountEntry entry{fields[0],
                     fields[1],
                     fields[2],
                     DecodeMountField(fields[3]),
                     DecodeMountField(fields[4]),
                     DecodeMountField(separator[1]),
                     DecodeMountField(separator[2])};
    if (!entry.mountPoint.starts_with('/')) return std::nullopt;
    // The kernel writes no trailing "/"; a table that does names the same point.
    while (entry.mountPoint.size() > 1 && entry.mountPoint.back() == '/') entry.mountPoint.pop_back();
    return entry;
}

std::vector<MountEntry> ParseMountInfo(const std::string &mountinfo) {
    std::vector<MountEntry> entries;
    std::istringstream in(mountinfo);
    for (std::string line; std::getline(in, line);) {
        if (auto entry = ParseMountLine(line)) entries.push_back(*entry);
    }
    return entries;
}

// True when another file system is mounted on m at the same point, hiding it.
bool IsCovered(const MountEntry &m, const std::vector<MountEntry> &all) {
    return std::any_of(all.begin(), all.end(), [&](const MountEntry &other) {
        return other.id != m.id && other.parentId == m.id && other.mountPoint == m.mountPoint;
    });
}

// One mount per mount point: the uppermost. The table usually lists it last,
// but a parent can follow its children (after pivot_root), so "mounted on
// the other" decides first and the order only breaks ties.
std::vector<MountEntry> VisibleMounts(const std::vector<MountEntry> &entries) {
    std::vector<MountEntry> visible;
    for (const MountEntry &entry : entries) {
        if (IsCovered(entry, entries)) continue;
        std::erase_if(visible, [&](const MountEntry &m) { return m.mountPoint == entry.mountPoint; });
        visible.push_back(entry);
    }
    return visible;
}

bool IsBlockDevicePath(const std::string &source) { return source.starts_with("/dev/"); }

int KindOf(const MountEntry &m, const DriveProbe &probe) {
    if (CdRomTypes.contains(m.fsType) || m.source.starts_with("/dev/sr") ||
        m.source.starts_with("/dev/scd"))
        return DriveCdRom;
    if (RemoteTypes.contains(m.fsType)) return DriveRemote;
    if (RamDiskTypes.contains(m.fsType)) return DriveRamDisk;
    if (IsUnderAny(m.mountPoint, RemovableMediaAreas) ||
        (IsBlockDevicePath(m.source) && probe.isRemovable(m.source)))
        return DriveRemovable;
    return DriveFixed;
}

bool InSystemArea(const std::string &mountPoint) {
    return IsUnderAny(mountPoint, SystemAreas) && !IsUnderAny(mountPoint, RemovableMediaAreas);
}

// Whether a mount other than the root is a drive a user would recognise.
bool IsUserDrive(const MountEntry &m, int kind, const DriveProbe &probe) {
    if (PseudoTypes.contains(m.fsType) || InSystemArea(m.mountPoint)) return false;
    if (kind == DriveRamDisk && !probe.isWritable(m.mountPoint)) return false;
    // Only part of a file system can be a single file bound over another one
    // (containers do so with /etc/hosts).
    return m.fsRoot == "/" || probe.isDirectory(m.mountPoint);
}

// A bind mount of the very directory an earlier drive shows (same file
// system, same directory in it) is the same drive a second time. A bind of
// a directory further down stays a drive of its own, as does a subvolume.
bool DuplicatesEarlier(size_t index, const std::vector<DriveMount> &drives) {
    const MountEntry &m = drives[index].mount;
    return std::any_of(drives.begin(), drives.begin() + index, [&](const DriveMount &earlier) {
        return earlier.mount.device == m.device && earlier.mount.fsRoot == m.fsRoot;
    });
}

const MountEntry *FindMountAt(const std::vector<MountEntry> &mounts, const std::string &mountPoint) {
    auto it = std::find_if(mounts.begin(), mounts.end(),
                           [&](const MountEntry &m) { return m.mountPoint == mountPoint; });
    return it == mounts.end() ? nullptr : &*it;
}

// All drives, the root file system first, then by mount point. The root
// directory always exists, so it is a drive even when the table lacks it.
std::vector<DriveMount> UserDrives(const std::string &mountinfo, const DriveProbe &probe) {
    std::vector<MountEntry> visible = VisibleMounts(ParseMountInfo(mountinfo));
    const MountEntry *rootMount = FindMountAt(visible, "/");
    MountEntry root = rootMount ? *rootMount : MountEntry{"", "", "", "/", "/", "", ""};

    std::vector<DriveMount> candidates{{root, KindOf(root, probe)}};
    for (const MountEntry &m : visible) {
        int kind = KindOf(m, probe);
        if (m.mountPoint != "/" && IsUserDrive(m, kind, probe)) candidates.push_back({m, kind});
    }
    std::sort(candidates.begin() + 1, candidates.end(), [](const DriveMount &a, const DriveMount &b) {
        return a.mount.mountPoint < b.mount.mountPoint;
    });

    std::vector<DriveMount> drives{candidates.front()};
    for (size_t i = 1; i < candidates.size(); ++i) {
        if (!DuplicatesEarlier(i, candidates)) drives.push_back(candidates[i]);
    }
    return drives;
}

std::string RootOf(const std::string &mountPoint) {
    return mountPoint == "/" ? mountPoint : mountPoint + "/";
}

std::string LabelOf(const MountEntry &m, const DriveProbe &probe) {
    return IsBlockDevicePath(m.source) ? probe.labelOf(m.source) : "";
}

std::string ReadMountInfo() {
    std::ifstream in("/proc/self/mountinfo");
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::optional<DriveMount> SystemDriveAt(const std::string &root, const DriveProbe &probe) {
    for (DriveMount &drive : UserDrives(ReadMountInfo(), probe)) {
        if (RootOf(drive.mount.mountPoint) == root) return drive;
    }
    return std::nullopt;
}

}  // namespace

bool DeviceIsRemovable(const std::string &device, const std::string &sysRoot) {
    std::error_code ec;
    fs::path node = fs::canonical(device, ec);
    if (ec) return false;
    fs::path disk = fs::canonical(fs::path(sysRoot) / "class" / "block" / node.filename(), ec);
    if (ec) return false;
    // A partition's directory sits inside its disk's, which says "removable".
    if (fs::exists(disk / "partition", ec)) disk = disk.parent_path();
    std::ifstream in(disk / "removable");
    char flag = 0;
    in >> flag;
    return flag == '1';
}

std::string DeviceLabel(const std::string &device, const std::string &byLabelDir) {
    std::error_code ec;
    fs::path node = fs::canonical(device, ec);
    if (ec) return "";
    for (fs::directory_iterator it(byLabelDir, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code linkEc;
        fs::path target = fs::canonical(it->path(), linkEc);
        if (!linkEc && target == node) return DecodeUdevName(it->path().filename().string());
    }
    return "";
}

DriveProbe SystemDriveProbe() {
    return {
        [](const std::string &device) { return DeviceIsRemovable(device, "/sys"); },
        [](const std::string &device) { return DeviceLabel(device, "/dev/disk/by-label"); },
        [](const std::string &dir) { return faccessat(AT_FDCWD, dir.c_str(), W_OK, AT_EACCESS) == 0; },
        [](const std::string &path) {
            std::error_code ec;
            return fs::is_directory(path, ec);
        },
    };
}

std::vector<DriveInfo> DrivesFromMountInfo(const std::string &mountinfo, const DriveProbe &probe) {
    std::vector<DriveMount> mounts = UserDrives(mountinfo, probe);
    if (mounts.size() > MaxDrives) mounts.resize(MaxDrives);
    std::vector<DriveInfo> drives;
    for (const DriveMount &m : mounts) {
        drives.push_back({RootOf(m.mount.mountPoint), m.kind, LabelOf(m.mount, probe)});
    }
    return drives;
}

std::vector<DriveInfo> FindMountedDrives() {
    return DrivesFromMountInfo(ReadMountInfo(), SystemDriveProbe());
}

std::string VolumeLabel(const std::string &root) {
    DriveProbe probe = SystemDriveProbe();
    std::optional<DriveMount> drive = SystemDriveAt(root, probe);
    return drive ? LabelOf(drive->mount, probe) : "";
}

int DriveKindOf(const std::string &root) {
    std::optional<DriveMount> drive = SystemDriveAt(root, SystemDriveProbe());
    return drive ? drive->kind : DriveUnknown;
}

std::string FileSystemTypeOfDevice(const std::string &mountinfo, const std::string &device) {
    for (const MountEntry &m : ParseMountInfo(mountinfo)) {
        if (m.device == device) return m.fsType;
    }
    return "";
}

std::string FileSystemTypeOf(const std::string &path) {
    struct stat st;
    if (stat(path.c_str(), &st) != 0) return "";
    std::string device = std::to_string(major(st.st_dev)) + ":" + std::to_string(minor(st.st_dev));
    return FileSystemTypeOfDevice(ReadMountInfo(), device);
}

std::string MountPointHolding(const std::string &mountinfo, const std::string &path) {
    std::string best = "/";
    for (const MountEntry &m : VisibleMounts(ParseMountInfo(mountinfo))) {
        if (IsUnder(path, m.mountPoint) && m.mountPoint.size() > best.size()) best = m.mountPoint;
    }
    return best;
}

std::string MountPointOf(const std::string &path) {
    std::error_code error;
    fs::path resolved = fs::canonical(path, error);
    return MountPointHolding(ReadMountInfo(), error ? path : resolved.string());
}

}  // namespace platform
