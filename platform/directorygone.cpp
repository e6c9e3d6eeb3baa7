#include "platform/directorygone.h"

#include "platform/fstree.h"

#include <cerrno>
#include <dirent.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace platform {

bool DirectoryGone(const std::string &path)
{
    UniqueFd dir = OpenDirectoryPath(path);
    if (!dir.Valid())
        return errno == ENOENT || errno == ENOTDIR;
    alignas(dirent64) char buffer[1024];
    return syscall(SYS_getdents64, dir.Get(), buffer, sizeof buffer) < 0 && errno == ENOENT;
}

}  // namespace platform
