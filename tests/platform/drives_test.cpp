#include "platform/drives.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <ostream>
#include <set>

namespace platform {
void PrintTo(const DriveInfo &d, std::ostream *os) {
    *os << "{\"" << d.root << "\", " << d.kind << ", \"" << d.volume << "\"}";
}
}  // namespace platform

namespace {

using namespace platform;
namespace fs = std::filesystem;

// What the fake system answers; mount points are directories unless listed
// in files.
struct FakeSystem {
    std::set<std::string> removable{};
    std::map<std::string, std::string> labels{};
    std::set<std::string> writable{};
    std::set<std::string> files{};

    DriveProbe Probe() const {
        return {
            [r = removable](const std::string &dev) { return r.contains(dev); },
            [l = labels](const std::string &dev) { return l.contains(dev) ? l.at(dev) : ""; },
            [w = writable](const std::string &dir) { return w.contains(dir); },
            [f = files](const std::string &path) { return !f.contains(path); },
        };
    }
};

// One mountinfo line with ordinary options.
std::string Line(int id, int parent, const std::string &dev, const std::string &fsRoot,
                 const std::string &mountPoint, const std::string &type, const std::string &source) {
    return std::to_string(id) + " " + std::to_string(parent) + " " + dev + " " + fsRoot + " " +
           mountPoint + " rw,relatime shared:" + std::to_string(id) + " - " + type + " " + source +
           " rw\n";
}

const std::string RootLine = Line(1, 0, "259:2", "/", "/", "ext4", "/dev/nvme0n1p2");

// A desktop: the root's parent is listed after its children, as it is after
// pivot_root.
const std::string DesktopMountInfo =
    "22 28 0:21 / /proc rw,nosuid,nodev,noexec,relatime shared:12 - proc proc rw\n"
    "23 28 0:22 / /sys rw,nosuid,nodev,noexec,relatime shared:2 - sysfs sysfs rw\n"
    "24 28 0:5 / /dev rw,nosuid,relatime shared:8 - devtmpfs udev rw,size=8049316k,mode=755\n"
    "25 24 0:23 / /dev/pts rw,nosuid,noexec,relatime shared:9 - devpts devpts rw,gid=5,mode=620\n"
    "26 28 0:24 / /run rw,nosuid,nodev,noexec,relatime shared:5 - tmpfs tmpfs rw,size=1614052k\n"
    "28 1 259:2 / / rw,relatime shared:1 - ext4 /dev/nvme0n1p2 rw,errors=remount-ro\n"
    "29 24 0:26 / /dev/shm rw,nosuid,nodev shared:10 - tmpfs tmpfs rw,inode64\n"
    "30 26 0:27 / /run/lock rw,nosuid,nodev,noexec,relatime shared:6 - tmpfs tmpfs rw,size=5120k\n"
    "31 23 0:28 / /sys/fs/cgroup rw,nosuid,nodev,noexec,relatime shared:7 - cgroup2 cgroup2 rw\n"
    "40 28 7:0 / /snap/core22/1033 ro,nodev,relatime shared:20 - squashfs /dev/loop0 ro\n"
    "41 28 259:3 / /home rw,relatime shared:22 - ext4 /dev/nvme0n1p3 rw\n"
    "42 28 259:1 / /boot/efi rw,relatime shared:23 - vfat /dev/nvme0n1p1 rw,fmask=0077\n"
    "43 28 0:30 / /tmp rw,nosuid,nodev shared:24 - tmpfs tmpfs rw,inode64\n"
    "50 26 0:40 / /run/user/1000 rw,nosuid,nodev,relatime shared:30 - tmpfs tmpfs rw,mode=700\n"
    "51 50 0:41 / /run/user/1000/gvfs rw,nosuid,nodev,relatime shared:31 - fuse.gvfsd-fuse "
    "gvfsd-fuse rw,user_id=1000\n"
    "60 28 8:17 / /media/ann/STICK rw,nosuid,nodev,relatime shared:40 - vfat /dev/sdb1 rw\n"
    "61 41 0:45 / /home/ann/remote rw,nosuid,nodev,relatime shared:41 - fuse.sshfs "
    "ann@server:/srv rw,user_id=1000\n"
    "62 28 0:46 / /mnt/nas rw,relatime shared:42 - nfs4 nas:/export rw,vers=4.2\n"
    "63 28 11:0 / /media/cdrom ro,nosuid,nodev,relatime shared:43 - iso9660 /dev/sr0 ro\n";

const FakeSystem Desktop{
    .removable = {"/dev/sdb1"},
    .labels = {{"/dev/nvme0n1p2", "system"}, {"/dev/sdb1", "ANN STICK"}, {"/dev/sr0", "DVD"},
               {"/dev/loop0", "snap"}},
    .writable = {"/tmp", "/run", "/dev/shm", "/run/lock", "/run/user/1000"},
};

TEST(DrivesFromMountInfo, DesktopGivesRootFirstThenMountPointOrder) {
    std::vector<DriveInfo> expected = {
        {"/", DriveFixed, "system"},
        {"/boot/efi/", DriveFixed, ""},
        {"/home/", DriveFixed, ""},
        {"/home/ann/remote/", DriveRemote, ""},
        {"/media/ann/STICK/", DriveRemovable, "ANN STICK"},
        {"/media/cdrom/", DriveCdRom, "DVD"},
        {"/mnt/nas/", DriveRemote, ""},
        {"/tmp/", DriveRamDisk, ""},
    };
    EXPECT_EQ(DrivesFromMountInfo(DesktopMountInfo, Desktop.Probe()), expected);
}

TEST(DrivesFromMountInfo, ContainerRootOnOverlayAndBoundFilesAreNoDrives) {
    const std::string mountinfo =
        "600 500 0:52 / / rw,relatime master:300 - overlay overlay rw,lowerdir=/l,upperdir=/u\n"
        "601 600 0:55 / /proc rw,nosuid,nodev,noexec,relatime - proc proc rw\n"
        "602 600 0:56 / /dev rw,nosuid - tmpfs tmpfs rw,size=65536k,mode=755\n"
        "603 602 0:57 / /dev/pts rw,nosuid,noexec,relatime - devpts devpts rw\n"
        "604 600 0:58 / /sys ro,nosuid,nodev,noexec,relatime - sysfs sysfs ro\n"
        "605 604 0:30 / /sys/fs/cgroup ro,nosuid,nodev,noexec,relatime - cgroup2 cgroup rw\n"
        "606 602 0:54 / /dev/mqueue rw,nosuid,nodev,noexec,relatime - mqueue mqueue rw\n"
        "607 602 0:59 / /dev/shm rw,nosuid,nodev,noexec,relatime - tmpfs shm rw,size=65536k\n"
        "608 600 254:1 /var/lib/docker/containers/abc/resolv.conf /etc/resolv.conf rw,relatime - "
        "ext4 /dev/vda1 rw\n"
        "609 600 254:1 /var/lib/docker/containers/abc/hosts /etc/hosts rw,relatime - ext4 "
        "/dev/vda1 rw\n"
        "610 600 254:1 /srv/projects /work rw,relatime - ext4 /dev/vda1 rw\n"
        "611 601 0:55 /bus /proc/bus ro,relatime - proc proc rw\n";
    FakeSystem container{.writable = {"/dev", "/dev/shm"}, .files = {"/etc/resolv.conf", "/etc/hosts"}};
    std::vector<DriveInfo> expected = {{"/", DriveFixed, ""}, {"/work/", DriveFixed, ""}};
    EXPECT_EQ(DrivesFromMountInfo(mountinfo, container.Probe()), expected);
}

struct KindCase {
    std::string line;
    std::string root;  // "" when the mount is no drive
    int kind;
};

TEST(DrivesFromMountInfo, KindsAndMountsThatAreNoDrives) {
    FakeSystem system{.removable = {"/dev/mmcblk0p1"},
                      .writable = {"/mnt/ram", "/dev/shm", "/run/user/1000", "/var/tmp"}};
    const KindCase cases[] = {
        {Line(2, 1, "8:33", "/", "/run/media/ann/DISK", "ext4", "/dev/sdc1"), "/run/media/ann/DISK/",
         DriveRemovable},
        {Line(2, 1, "179:1", "/", "/mnt/card", "vfat", "/dev/mmcblk0p1"), "/mnt/card/", DriveRemovable},
        {Line(2, 1, "8:3", "/", "/mnt/ntfs", "fuseblk", "/dev/sda3"), "/mnt/ntfs/", DriveFixed},
        {Line(2, 1, "8:4", "/", "/media2", "ext4", "/dev/sda4"), "/media2/", DriveFixed},
        {Line(2, 1, "8:5", "/", "/devel", "ext4", "/dev/sda5"), "/devel/", DriveFixed},
        {Line(2, 1, "11:1", "/", "/mnt/dvd", "udf", "/dev/sr1"), "/mnt/dvd/", DriveCdRom},
        {Line(2, 1, "11:0", "/", "/mnt/disc", "hfsplus", "/dev/sr0"), "/mnt/disc/", DriveCdRom},
        {Line(2, 1, "7:3", "/", "/media/iso", "iso9660", "/dev/loop3"), "/media/iso/", DriveCdRom},
        {Line(2, 1, "0:50", "/", "/mnt/win", "smb3", "//host/share"), "/mnt/win/", DriveRemote},
        {Line(2, 1, "0:51", "/", "/mnt/c", "9p", "drvfs"), "/mnt/c/", DriveRemote},
        {Line(2, 1, "0:52", "/", "/media/share", "cifs", "//nas/ann"), "/media/share/", DriveRemote},
        {Line(2, 1, "0:53", "/", "/mnt/ram", "ramfs", "ramfs"), "/mnt/ram/", DriveRamDisk},
        {Line(2, 1, "0:54", "/", "/var/tmp", "tmpfs", "tmpfs"), "/var/tmp/", DriveRamDisk},
        {Line(2, 1, "7:5", "/", "/mnt/image", "squashfs", "/dev/loop5"), "/mnt/image/", DriveFixed},
        {Line(2, 1, "0:55", "/", "/mnt/locked", "tmpfs", "tmpfs"), "", 0},
        {Line(2, 1, "0:56", "/", "/dev/shm", "tmpfs", "tmpfs"), "", 0},
        {Line(2, 1, "0:57", "/", "/run/user/1000", "tmpfs", "tmpfs"), "", 0},
        {Line(2, 1, "0:58", "/", "/run/user/1000/doc", "fuse.portal", "portal"), "", 0},
        {Line(2, 1, "7:1", "/", "/snap/firefox/4173", "squashfs", "/dev/loop1"), "", 0},
        {Line(2, 1, "0:59", "/", "/var/lib/docker/overlay2/ab/merged", "overlay", "overlay"), "", 0},
        {Line(2, 1, "0:60", "/", "/mnt/auto", "autofs", "systemd-1"), "", 0},
        {Line(2, 1, "0:61", "/", "/proc/sys/fs/binfmt_misc", "binfmt_misc", "binfmt_misc"), "", 0},
        {Line(2, 1, "0:62", "/", "/sys/kernel/debug", "debugfs", "debugfs"), "", 0},
        {Line(2, 1, "0:63", "/", "/mnt/efi", "efivarfs", "efivarfs"), "", 0},
        // The bridge that shows the desktop's network mounts as files wherever
        // the session's runtime directory is; its mounts are drives through GIO.
        {Line(2, 1, "0:64", "/", "/home/ann/.cache/gvfs", "fuse.gvfsd-fuse", "gvfsd-fuse"), "", 0},
    };
    for (const KindCase &c : cases) {
        std::vector<DriveInfo> expected = {{"/", DriveFixed, ""}};
        if (!c.root.empty()) expected.push_back({c.root, c.kind, ""});
        EXPECT_EQ(DrivesFromMountInfo(RootLine + c.line, system.Probe()), expected) << c.line;
    }
}

TEST(DrivesFromMountInfo, MountPointsKeepTheirBytes) {
    const std::string mountinfo =
        RootLine + Line(2, 1, "8:1", "/", "/media/ann/My\\040Disk", "ext4", "/dev/mapper/my\\040vol") +
        Line(3, 1, "8:2", "/", "/mnt/tab\\011new\\012line", "ext4", "/dev/sda2") +
        Line(4, 1, "8:3", "/", "/mnt/back\\134040", "ext4", "/dev/sda3") +
        Line(5, 1, "8:4", "/", "/mnt/caf\xc3\xa9", "ext4", "/dev/sda4") +
        Line(6, 1, "8:5", "/", "/mnt/\xff\xfe", "ext4", "/dev/sda5") +
        "7 1 8:6 / /mnt/cut rw,relatime\n"  // malformed: no separator and type
        "garbage\n";
    FakeSystem system{.labels = {{"/dev/mapper/my vol", "big data"}}};
    std::vector<DriveInfo> expected = {
        {"/", DriveFixed, ""},
        {"/media/ann/My Disk/", DriveRemovable, "big data"},
        {"/mnt/back\\040/", DriveFixed, ""},
        {"/mnt/caf\xc3\xa9/", DriveFixed, ""},
        {"/mnt/tab\tnew\nline/", DriveFixed, ""},
        {"/mnt/\xff\xfe/", DriveFixed, ""},
    };
    EXPECT_EQ(DrivesFromMountInfo(mountinfo, system.Probe()), expected);
}

struct StackCase {
    const char *what;
    std::string mountinfo;
    std::vector<DriveInfo> expected;
};

TEST(DrivesFromMountInfo, OneDrivePerMountPointAndNoBindDuplicates) {
    FakeSystem system{.labels = {{"/dev/sda1", "lower"}, {"/dev/sdc1", "upper"},
                                 {"/dev/sdd1", "top"}, {"/dev/sde1", "old root"},
                                 {"/dev/sde2", "new root"}, {"/dev/sdb1", "STICK"}}};
    const std::string data1 = Line(70, 1, "8:1", "/", "/mnt/data", "ext4", "/dev/sda1");
    const std::string data2 = Line(71, 70, "8:33", "/", "/mnt/data", "ext4", "/dev/sdc1");
    const std::string data3 = Line(72, 71, "8:49", "/", "/mnt/data", "ext4", "/dev/sdd1");
    const std::string home = Line(41, 1, "259:3", "/", "/home", "ext4", "/dev/nvme0n1p3");
    const StackCase cases[] = {
        {"later mount over an earlier one", RootLine + data1 + data2,
         {{"/", DriveFixed, ""}, {"/mnt/data/", DriveFixed, "upper"}}},
        {"upper mount listed first", RootLine + data3 + data2 + data1,
         {{"/", DriveFixed, ""}, {"/mnt/data/", DriveFixed, "top"}}},
        {"root mounted over the namespace's own root",
         Line(1, 1, "8:65", "/", "/", "ext4", "/dev/sde1") + Line(9, 1, "8:66", "/", "/", "ext4", "/dev/sde2"),
         {{"/", DriveFixed, "new root"}}},
        {"namespace root is its own parent", Line(1, 1, "8:65", "/", "/", "ext4", "/dev/sde1"),
         {{"/", DriveFixed, "old root"}}},
        {"automount point with the share mounted on it",
         RootLine + Line(80, 1, "0:60", "/", "/mnt/nas", "autofs", "systemd-1") +
             Line(81, 80, "0:61", "/", "/mnt/nas", "nfs4", "nas:/export"),
         {{"/", DriveFixed, ""}, {"/mnt/nas/", DriveRemote, ""}}},
        {"whole file system bound a second time",
         RootLine + Line(60, 1, "8:17", "/", "/media/ann/STICK", "vfat", "/dev/sdb1") +
             Line(65, 1, "8:17", "/", "/mnt/stick", "vfat", "/dev/sdb1"),
         {{"/", DriveFixed, ""}, {"/media/ann/STICK/", DriveRemovable, "STICK"}}},
        {"directories of a drive bound elsewhere stay drives",
         RootLine + home + Line(90, 1, "259:3", "/ann/Music", "/srv/music", "ext4", "/dev/nvme0n1p3") +
             Line(91, 1, "259:3", "/ann/Music", "/data/music", "ext4", "/dev/nvme0n1p3"),
         {{"/", DriveFixed, ""}, {"/data/music/", DriveFixed, ""}, {"/home/", DriveFixed, ""}}},
        {"btrfs subvolumes of one file system",
         Line(1, 0, "0:35", "/@", "/", "btrfs", "/dev/sda2") +
             Line(2, 1, "0:35", "/@home", "/home", "btrfs", "/dev/sda2") +
             Line(3, 1, "0:35", "/", "/mnt/pool", "btrfs", "/dev/sda2") +
             Line(4, 1, "0:35", "/@", "/mnt/root", "btrfs", "/dev/sda2"),
         {{"/", DriveFixed, ""}, {"/home/", DriveFixed, ""}, {"/mnt/pool/", DriveFixed, ""}}},
    };
    for (const StackCase &c : cases) {
        EXPECT_EQ(DrivesFromMountInfo(c.mountinfo, system.Probe()), c.expected) << c.what;
    }
}

TEST(DrivesFromMountInfo, KeepsRootAndTheFirstDrivesByMountPoint) {
    std::string mountinfo;
    for (int i = 29; i >= 0; --i) {
        std::string name = (i < 10 ? "/mnt/d0" : "/mnt/d") + std::to_string(i);
        mountinfo += Line(100 + i, 1, "8:" + std::to_string(i), "/", name, "ext4", "/dev/sdx");
    }
    mountinfo += RootLine;
    std::vector<DriveInfo> drives = DrivesFromMountInfo(mountinfo, FakeSystem{}.Probe());
    ASSERT_EQ(drives.size(), size_t(MaxDrives));
    EXPECT_EQ(drives.front().root, "/");
    EXPECT_EQ(drives[1].root, "/mnt/d00/");
    EXPECT_EQ(drives.back().root, "/mnt/d23/");
}

TEST(DrivesFromMountInfo, RootDirectoryIsADriveEvenWithoutATable) {
    std::vector<DriveInfo> rootOnly = {{"/", DriveFixed, ""}};
    EXPECT_EQ(DrivesFromMountInfo("", FakeSystem{}.Probe()), rootOnly);
    EXPECT_EQ(DrivesFromMountInfo("not a mount table\n\n", FakeSystem{}.Probe()), rootOnly);
}

// A temporary directory tree standing in for /sys and /dev.
class SystemProbeTree : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/orvanto-drives-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
    }
    void TearDown() override { fs::remove_all(dir); }

    void File(const std::string &path, const std::string &text = "") {
        fs::create_directories((dir / path).parent_path());
        std::ofstream(dir / path) << text;
    }
    void Link(const std::string &path, const std::string &target) {
        fs::create_directories((dir / path).parent_path());
        fs::create_directory_symlink(target, dir / path);
    }
    std::string Path(const std::string &path) const { return (dir / path).string(); }

    fs::path dir;
};

TEST_F(SystemProbeTree, RemovableIsReadFromThePartitionsDisk) {
    File("sys/devices/pci0/nvme0n1/removable", "0\n");
    File("sys/devices/pci0/nvme0n1/nvme0n1p2/partition", "2\n");
    File("sys/devices/usb1/sdb/removable", "1\n");
    File("sys/devices/usb1/sdb/sdb1/partition", "1\n");
    File("sys/devices/virtual/block/dm-0/removable", "0\n");
    Link("sys/class/block/nvme0n1p2", "../../devices/pci0/nvme0n1/nvme0n1p2");
    Link("sys/class/block/sdb", "../../devices/usb1/sdb");
    Link("sys/class/block/sdb1", "../../devices/usb1/sdb/sdb1");
    Link("sys/class/block/dm-0", "../../devices/virtual/block/dm-0");
    for (const char *node : {"dev/nvme0n1p2", "dev/sdb", "dev/sdb1", "dev/dm-0", "dev/sdz1"}) File(node);
    fs::create_directories(dir / "dev/mapper");
    fs::create_symlink("../dm-0", dir / "dev/mapper/crypt");
    const std::pair<const char *, bool> cases[] = {
        {"dev/nvme0n1p2", false}, {"dev/sdb", true},  {"dev/sdb1", true},
        {"dev/mapper/crypt", false}, {"dev/sdz1", false}, {"dev/missing", false},
    };
    for (const auto &[device, removable] : cases) {
        EXPECT_EQ(DeviceIsRemovable(Path(device), Path("sys")), removable) << device;
    }
}

TEST_F(SystemProbeTree, LabelIsTheDecodedNameOfTheLinkToTheDevice) {
    for (const char *node : {"dev/sdb1", "dev/sdb2", "dev/sdc1", "dev/dm-0", "dev/sda9"}) File(node);
    fs::create_directories(dir / "dev/mapper");
    fs::create_symlink("../dm-0", dir / "dev/mapper/crypt");
    for (auto [name, target] : std::initializer_list<std::pair<const char *, const char *>>{
             {"ANN\\x20STICK", "../../sdb1"},
             {"back\\x5cslash\\x2fslash", "../../dm-0"},
             {"caf\xc3\xa9\\x2", "../../sdc1"},
             {"gone", "../../sdz9"}}) {
        fs::create_directories(dir / "dev/disk/by-label");
        fs::create_symlink(target, dir / "dev/disk/by-label" / name);
    }
    const std::string byLabel = Path("dev/disk/by-label");
    const std::pair<const char *, const char *> cases[] = {
        {"dev/sdb1", "ANN STICK"},        {"dev/mapper/crypt", "back\\slash/slash"},
        {"dev/sdc1", "caf\xc3\xa9\\x2"},  {"dev/sdb2", ""},
        {"dev/sda9", ""},                 {"dev/missing", ""},
    };
    for (const auto &[device, label] : cases) {
        EXPECT_EQ(DeviceLabel(Path(device), byLabel), label) << device;
    }
    EXPECT_EQ(DeviceLabel(Path("dev/sdb1"), Path("dev/disk/no-such-dir")), "");
}

TEST(FileSystemTypeOfDevice, NamesTheTypeOfTheMountWithThatDevice) {
    EXPECT_EQ(FileSystemTypeOfDevice(DesktopMountInfo, "8:17"), "vfat");
    EXPECT_EQ(FileSystemTypeOfDevice(DesktopMountInfo, "0:45"), "fuse.sshfs");
    EXPECT_EQ(FileSystemTypeOfDevice(DesktopMountInfo, "259:2"), "ext4");
    EXPECT_EQ(FileSystemTypeOfDevice(DesktopMountInfo, "8:1"), "");
    EXPECT_EQ(FileSystemTypeOfDevice("", "259:2"), "");
}

TEST(FindMountedDrives, ThisMachineStartsWithTheRootFileSystem) {
    std::vector<DriveInfo> drives = FindMountedDrives();
    ASSERT_FALSE(drives.empty());
    EXPECT_LE(drives.size(), size_t(MaxDrives));
    EXPECT_EQ(drives.front().root, "/");
    std::set<std::string> roots;
    for (const DriveInfo &d : drives) {
        EXPECT_GE(d.kind, DriveRemovable) << d.root;
        EXPECT_LE(d.kind, DriveRamDisk) << d.root;
        EXPECT_TRUE(d.root.ends_with('/')) << d.root;
        EXPECT_TRUE(roots.insert(d.root).second) << "twice: " << d.root;
        EXPECT_EQ(DriveKindOf(d.root), d.kind) << d.root;
        EXPECT_EQ(VolumeLabel(d.root), d.volume) << d.root;
    }
}

TEST(FindMountedDrives, PlacesThatAreNoDrivesHaveNoKindOrLabel) {
    char pattern[] = "/tmp/orvanto-plain-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::string plainDir = std::string(pattern) + "/";
    for (const std::string &root : {plainDir, std::string("/proc/"), std::string("/no/such/dir/"),
                                    std::string("")}) {
        EXPECT_EQ(DriveKindOf(root), DriveUnknown) << root;
        EXPECT_EQ(VolumeLabel(root), "") << root;
    }
    fs::remove(pattern);
}

}  // namespace

TEST(MountPointHolding, TheLongestVisibleMountAPathLiesUnder) {
    const struct {
        std::string path, expected;
    } cases[] = {
        {"/", "/"},
        {"/etc/hosts", "/"},
        {"/home", "/home"},
        {"/home/ann/file", "/home"},
        {"/homework/x", "/"},  // a mount point is a whole component
        {"/home/ann/remote/a b", "/home/ann/remote"},
        {"/media/ann/STICK/x", "/media/ann/STICK"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(platform::MountPointHolding(DesktopMountInfo, c.path), c.expected) << c.path;
    EXPECT_EQ(platform::MountPointHolding("", "/home/x"), "/");
    // A table that writes a trailing "/" names the same point.
    const std::string slashed = "22 1 8:1 / / rw - ext4 /dev/sda1 rw\n30 22 8:2 / /home/ann/ rw - ext4 /dev/sda2 rw\n";
    EXPECT_EQ(platform::MountPointHolding(slashed, "/home/ann/file"), "/home/ann");
}
