// GIO is included before Qt, whose "signals" keyword would clash with it.
#include <gio/gio.h>

#include "platform/bridgeddirectory.h"
#include "platform/gobjectptr.h"

#include "platform/dosattr.h"
#include "platform/dostime.h"
#include "platform/fileattributes.h"
#include "platform/networkmounts.h"

#include <cerrno>
#include <sys/stat.h>
#include <sys/vfs.h>

namespace platform {
namespace {

constexpr long FuseMagic = 0x65735546;  // FUSE_SUPER_MAGIC

// What the listing stores, and nothing GIO would have to work out (content
// types, icons).
constexpr const char *ListingAttributes = G_FILE_ATTRIBUTE_STANDARD_NAME "," G_FILE_ATTRIBUTE_STANDARD_TYPE
    "," G_FILE_ATTRIBUTE_STANDARD_SIZE "," G_FILE_ATTRIBUTE_TIME_MODIFIED "," G_FILE_ATTRIBUTE_UNIX_MODE;

bool OnFuse(int dirFd)
{
    struct statfs fs {};
    return fstatfs(dirFd, &fs) == 0 && fs.f_type == FuseMagic;
}

FoundEntry EntryOf(GFileInfo *info, DosTimePacker &times)
{
    FoundEntry entry;
    entry.name = g_file_info_get_name(info);
    const bool isDir = g_file_info_get_file_type(info) == G_FILE_TYPE_DIRECTORY;
    entry.size = isDir ? 0 : int64_t(g_file_info_get_size(info));
    entry.time = times.Pack(time_t(g_file_info_get_attribute_uint64(info, G_FILE_ATTRIBUTE_TIME_MODIFIED)));
    entry.attr = isDir ? uint32_t(AttrDirectory) : 0u;
    if (g_file_info_has_attribute(info, G_FILE_ATTRIBUTE_UNIX_MODE) &&
        !(g_file_info_get_attribute_uint32(info, G_FILE_ATTRIBUTE_UNIX_MODE) & S_IWUSR))
        entry.attr |= AttrReadOnly;
    entry.attr |= NameAttributes(entry.name);
    return entry;
}

}  // namespace

int ErrnoOfGioError(int code)
{
    switch (code) {
    case G_IO_ERROR_NOT_FOUND:
        return ENOENT;
    case G_IO_ERROR_PERMISSION_DENIED:
        return EACCES;
    case G_IO_ERROR_NOT_DIRECTORY:
        return ENOTDIR;
    case G_IO_ERROR_CANCELLED:
        return ECANCELED;
    case G_IO_ERROR_TIMED_OUT:
        return ETIMEDOUT;
    case G_IO_ERROR_NOT_MOUNTED:
    case G_IO_ERROR_CLOSED:
    case G_IO_ERROR_CONNECTION_CLOSED:
        return ENOTCONN;
    default:
        return EIO;
    }
}

std::optional<BridgedListing> ListBridgedDirectory(int dirFd, const std::string &path)
{
    // GIO names a path of the bridge by the place's own address; anything
    // else stays a file of this machine, listed faster without GIO.
    if (!OnFuse(dirFd) || !SessionBusKnown())
        return std::nullopt;
    GObjectPtr<GFile> directory(g_file_new_for_path(path.c_str()));
    if (g_file_is_native(directory.get()))
        return std::nullopt;
    GError *error = nullptr;
    GObjectPtr<GFileEnumerator> enumerator(
        g_file_enumerate_children(directory.get(), ListingAttributes, G_FILE_QUERY_INFO_NONE, nullptr, &error));
    if (!enumerator) {
        g_error_free(error);
        return std::nullopt;
    }
    BridgedListing listing;
    DosTimePacker times;
    while (GFileInfo *info = g_file_enumerator_next_file(enumerator.get(), nullptr, &error)) {
        listing.entries.push_back(EntryOf(info, times));
        g_object_unref(info);
    }
    if (error) {
        listing.readError = ErrnoOfGioError(error->code);
        g_error_free(error);
    }
    return listing;
}

}  // namespace platform
