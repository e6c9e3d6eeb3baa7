#include "platform/diropen.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace platform {

namespace {

constexpr int DirectoryFlags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;

// Opens path below the directory dirFd one component at a time; the
// components on the way are only searched (O_PATH), as a whole-path open
// would. Symbolic links on the way are followed as a whole-path open does.
int OpenBelow(int dirFd, const std::string &relative)
{
    int fd = dirFd;
    size_t start = 0;
    while (start < relative.size()) {
        size_t end = relative.find('/', start);
        if (end == std::string::npos)
            end = relative.size();
        if (end == start) {
            ++start;
            continue;
        }
        const std::string component = relative.substr(start, end - start);
        start = end + 1;
        bool last = relative.find_first_not_of('/', start) == std::string::npos;
        int next = openat(fd, component.c_str(), last ? DirectoryFlags : O_PATH | O_DIRECTORY | O_CLOEXEC);
        int err = errno;
        if (fd != dirFd)
            close(fd);
        if (next < 0) {
            errno = err;
            return -1;
        }
        fd = next;
    }
    return fd == dirFd ? openat(dirFd, ".", DirectoryFlags) : fd;
}

}  // namespace

int OpenDirectory(const std::string &path, const std::string &driveRoot)
{
    int fd = open(path.c_str(), DirectoryFlags);
    if (fd >= 0 || errno != ENAMETOOLONG)
        return fd;
    bool belowRoot = !driveRoot.empty() && path.compare(0, driveRoot.size(), driveRoot) == 0;
    const std::string root = belowRoot ? driveRoot : std::string("/");
    int rootFd = open(root.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (rootFd < 0)
        return -1;
    fd = OpenBelow(rootFd, path.substr(root.size()));
    int err = errno;
    close(rootFd);
    errno = err;
    return fd;
}

}  // namespace platform
