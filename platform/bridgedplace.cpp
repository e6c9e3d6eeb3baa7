#include "platform/bridgedplace.h"

#include "platform/networkmounts.h"

#include <cerrno>
#include <sys/vfs.h>

namespace platform {
namespace {

constexpr long FuseMagic = 0x65735546;  // FUSE_SUPER_MAGIC

bool OnFuse(int fd)
{
    struct statfs fs {};
    return fstatfs(fd, &fs) == 0 && fs.f_type == FuseMagic;
}

}  // namespace

GObjectPtr<GFile> PlaceFileOf(int fd, const std::string &path)
{
    // Without the session bus GIO knows no place (and would start a bus).
    if (!OnFuse(fd) || !SessionBusKnown())
        return nullptr;
    GObjectPtr<GFile> file(g_file_new_for_path(path.c_str()));
    return g_file_is_native(file.get()) ? nullptr : std::move(file);
}

int ErrnoOfGioError(int code)
{
    switch (code) {
    case G_IO_ERROR_NOT_FOUND:
        return ENOENT;
    case G_IO_ERROR_PERMISSION_DENIED:
        return EACCES;
    case G_IO_ERROR_NOT_DIRECTORY:
        return ENOTDIR;
    case G_IO_ERROR_IS_DIRECTORY:
        return EISDIR;
    case G_IO_ERROR_NO_SPACE:
        return ENOSPC;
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

}  // namespace platform
