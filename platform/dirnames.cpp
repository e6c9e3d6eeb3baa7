#include "platform/dirnames.h"

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <string_view>
#include <unistd.h>

namespace platform {

int ForEachName(int dirFd, const std::function<void(const char *name, unsigned char kind)> &found)
{
    // The stream gets a copy of the descriptor, so closing it leaves dirFd
    // open; it reads from the start whatever was read before.
    int own = fcntl(dirFd, F_DUPFD_CLOEXEC, 0);
    DIR *dir = own < 0 ? nullptr : fdopendir(own);
    if (!dir) {
        int error = errno;
        if (own >= 0)
            close(own);
        return error;
    }
    rewinddir(dir);
    int error = 0;
    for (;;) {
        errno = 0;
        const dirent *entry = readdir(dir);
        if (!entry) {
            error = errno;
            break;
        }
        std::string_view name = entry->d_name;
        if (name != "." && name != "..")
            found(entry->d_name, entry->d_type);
    }
    closedir(dir);
    return error;
}

}  // namespace platform
