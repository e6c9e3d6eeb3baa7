// GIO is included before Qt, whose "signals" keyword would clash with it.
#include <gio/gio.h>

#include "platform/bridgeddirectory.h"
#include "platform/bridgedplace.h"

#include "platform/dosattr.h"
#include "platform/dostime.h"
#include "platform/fileattributes.h"

#include <sys/stat.h>

namespace platform {
namespace {

// What the listing stores, and nothing GIO would have to work out (content
// types, icons).
constexpr const char *ListingAttributes = G_FILE_ATTRIBUTE_STANDARD_NAME "," G_FILE_ATTRIBUTE_STANDARD_TYPE
    "," G_FILE_ATTRIBUTE_STANDARD_SIZE "," G_FILE_ATTRIBUTE_TIME_MODIFIED "," G_FILE_ATTRIBUTE_UNIX_MODE;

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

std::optional<BridgedListing> ListBridgedDirectory(int dirFd, const std::string &path)
{
    // A directory of this machine is listed faster without GIO.
    GObjectPtr<GFile> directory = PlaceFileOf(dirFd, path);
    if (!directory)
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
