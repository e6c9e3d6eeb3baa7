#pragma once

#include "platform/drives.h"

#include <QObject>
#include <string>
#include <vector>

namespace platform {

// A mount of the desktop's own engine for places beyond this machine (GIO
// with GVfs: SFTP, SMB, WebDAV, FTP, phones), whoever mounted it.
struct NetworkMount {
    std::string address;    // its root as the user knows it: "sftp://ann@nas/"
    std::string localRoot;  // the same directory through GVfs's file bridge (FUSE), ending
                            // in "/"; "" when the bridge does not run
    std::string name;       // as GIO names it: "ann on nas"

    bool operator==(const NetworkMount &) const = default;
};

// Whether the session bus, where GVfs lives, is known. Without it there are
// no network mounts, and asking GIO would start a bus of its own that
// outlives the program.
bool SessionBusKnown();

// GIO's mounts of the session whose root is no file of this machine.
std::vector<NetworkMount> NetworkMounts();

// The drives of the mount table with the network mounts that can be reached
// as files among them, as remote drives with GIO's names for labels; the
// root file system first, then by root, at most MaxDrives.
std::vector<DriveInfo> WithNetworkDrives(std::vector<DriveInfo> drives, const std::vector<NetworkMount> &mounts);
// The same on the running system: the drives the drive level shows.
std::vector<DriveInfo> FindDrivesWithNetworkMounts();

// The address a directory or file (absolute path) is known by when it lies
// on a network mount ("sftp://ann@nas/home/ann/"); "" when it does not.
std::string AddressOfPath(const std::string &path, const std::vector<NetworkMount> &mounts);
// The path as the user knows it: its address on the session's network
// mounts, else the path itself.
std::string PathAsKnown(const std::string &path);

// Tells when GIO's mounts change: one mounted, unmounted or renamed, by this
// or any other program of the session.
class NetworkMountWatch : public QObject {
    Q_OBJECT

public:
    NetworkMountWatch();
    ~NetworkMountWatch() override;

signals:
    void changed();

private:
    void *monitor_ = nullptr;  // the GVolumeMonitor
};

}  // namespace platform
