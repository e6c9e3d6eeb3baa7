// GIO is included before Qt, whose "signals" keyword would clash with it.
#include <gio/gio.h>

#include "platform/networkmounts.h"
#include "platform/gobjectptr.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string_view>

namespace platform {
namespace {

struct GFreeText {
    void operator()(char *text) const { g_free(text); }
};
using GText = std::unique_ptr<char, GFreeText>;

std::string TextOf(char *text)
{
    GText owned(text);
    return owned ? std::string(owned.get()) : std::string();
}

std::string WithSlash(std::string path)
{
    if (!path.empty() && !path.ends_with('/'))
        path += '/';
    return path;
}

std::optional<NetworkMount> NetworkMountOf(GMount *mount)
{
    GObjectPtr<GFile> root(g_mount_get_root(mount));
    GText scheme(g_file_get_uri_scheme(root.get()));
    if (!scheme || std::string(scheme.get()) == "file")
        return std::nullopt;
    return NetworkMount{WithSlash(TextOf(g_file_get_parse_name(root.get()))),
                        WithSlash(TextOf(g_file_get_path(root.get()))), TextOf(g_mount_get_name(mount))};
}

void MountsChanged(GVolumeMonitor *, GMount *, gpointer watch)
{
    emit static_cast<NetworkMountWatch *>(watch)->changed();
}

}  // namespace

bool SessionBusKnown()
{
    const char *address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    const char *runtime = std::getenv("XDG_RUNTIME_DIR");
    return (address && *address) || (runtime && *runtime && access((std::string(runtime) + "/bus").c_str(), F_OK) == 0);
}

std::vector<NetworkMount> NetworkMounts()
{
    if (!SessionBusKnown())
        return {};
    GObjectPtr<GVolumeMonitor> monitor(g_volume_monitor_get());
    GList *mounts = g_volume_monitor_get_mounts(monitor.get());
    std::vector<NetworkMount> found;
    for (GList *item = mounts; item; item = item->next) {
        if (std::optional<NetworkMount> mount = NetworkMountOf(G_MOUNT(item->data)))
            found.push_back(*mount);
    }
    g_list_free_full(mounts, g_object_unref);
    return found;
}

std::vector<DriveInfo> WithNetworkDrives(std::vector<DriveInfo> drives, const std::vector<NetworkMount> &mounts)
{
    for (const NetworkMount &mount : mounts) {
        if (!mount.localRoot.empty())
            drives.push_back({mount.localRoot, DriveRemote, mount.name});
    }
    // By mount point, as the mount table's drives are ordered.
    auto mountPoint = [](const DriveInfo &drive) { return std::string_view(drive.root).substr(0, drive.root.size() - 1); };
    if (drives.size() > 1)
        std::stable_sort(drives.begin() + 1, drives.end(),
                         [&](const DriveInfo &a, const DriveInfo &b) { return mountPoint(a) < mountPoint(b); });
    if (drives.size() > size_t(MaxDrives))
        drives.resize(size_t(MaxDrives));
    return drives;
}

std::vector<DriveInfo> FindDrivesWithNetworkMounts()
{
    return WithNetworkDrives(FindMountedDrives(), NetworkMounts());
}

std::string AddressOfPath(const std::string &path, const std::vector<NetworkMount> &mounts)
{
    for (const NetworkMount &mount : mounts) {
        const std::string &root = mount.localRoot;
        if (!root.empty() && (path.starts_with(root) || path + "/" == root))
            return mount.address + path.substr(std::min(path.size(), root.size()));
    }
    return "";
}

std::string PathAsKnown(const std::string &path)
{
    std::string address = AddressOfPath(path, NetworkMounts());
    return address.empty() ? path : address;
}

NetworkMountWatch::NetworkMountWatch()
{
    if (!SessionBusKnown())
        return;
    monitor_ = g_volume_monitor_get();
    for (const char *signal : {"mount-added", "mount-removed", "mount-changed"})
        g_signal_connect(monitor_, signal, G_CALLBACK(MountsChanged), this);
}

NetworkMountWatch::~NetworkMountWatch()
{
    if (!monitor_)
        return;
    g_signal_handlers_disconnect_by_data(monitor_, this);
    g_object_unref(monitor_);
}

}  // namespace platform
