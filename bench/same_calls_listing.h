#pragma once

// The baseline of a directory read done well: the system calls a listing
// makes and nothing else, on a given number of threads. The calling thread
// reads every name but "." with getdents64 into one buffer; then it and
// threads - 1 helpers take slices of the names, each name getting the status
// of the object itself, the target's status for a symbolic link, and the
// DOS attribute word (getxattrat) for a regular file or directory on the
// directory's file system, as a listing asks (".." only its status); or
// only the first names get them.
// Nothing is kept but a count.
#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/vfs.h>
#include <sys/xattr.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace same_calls {

struct Dirent64 {
    uint64_t ino;
    int64_t off;
    unsigned short reclen;
    unsigned char type;
    char name[];
};

struct XattrArgs {
    uint64_t value;
    uint32_t size;
    uint32_t flags;
};

constexpr long GetXattrAtCall = 464;
constexpr size_t Slice = 256;

inline void Describe(int dirFd, dev_t device, bool xattrs, const char *name, std::atomic<long> &seen)
{
    struct stat own {};
    if (fstatat(dirFd, name, &own, AT_SYMLINK_NOFOLLOW) != 0)
        return;
    struct stat target = own;
    if (S_ISLNK(own.st_mode))
        fstatat(dirFd, name, &target, 0);
    const bool parent = name[0] == '.' && name[1] == '.' && name[2] == 0;
    if (xattrs && !parent && own.st_dev == device && (S_ISREG(own.st_mode) || S_ISDIR(own.st_mode))) {
        char text[32];
        XattrArgs args{uint64_t(uintptr_t(text)), sizeof text, 0};
        syscall(GetXattrAtCall, dirFd, name, AT_SYMLINK_NOFOLLOW, "user.DOSATTRIB", &args, sizeof args);
    }
    seen.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace same_calls

// Returns the number of names described: all, or the first `described`
// of them (the least a listing that shows that many can look up).
inline long SameCallsReadDirectory(const std::string &path, int threads, size_t described = SIZE_MAX)
{
    using namespace same_calls;
    int dirFd = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd < 0)
        return 0;
    struct stat dirStatus {};
    fstat(dirFd, &dirStatus);
    struct statfs fs {};
    fstatfs(dirFd, &fs);
    char probe[32];
    const bool xattrs = !(fgetxattr(dirFd, "user.DOSATTRIB", probe, sizeof probe) < 0 && errno == ENOTSUP);

    std::vector<char> names;
    std::vector<size_t> starts;
    alignas(8) char buffer[32768];
    for (;;) {
        long got = syscall(SYS_getdents64, dirFd, buffer, sizeof buffer);
        if (got <= 0)
            break;
        for (long at = 0; at < got;) {
            const Dirent64 *d = reinterpret_cast<const Dirent64 *>(buffer + at);
            at += d->reclen;
            if (d->name[0] == '.' && d->name[1] == 0)
                continue;
            starts.push_back(names.size());
            names.insert(names.end(), d->name, d->name + std::char_traits<char>::length(d->name) + 1);
        }
    }

    starts.resize(std::min(starts.size(), described));
    std::atomic<size_t> next = 0;
    std::atomic<long> seen = 0;
    auto work = [&] {
        for (;;) {
            size_t first = next.fetch_add(Slice);
            if (first >= starts.size())
                return;
            for (size_t i = first; i < std::min(first + Slice, starts.size()); ++i)
                Describe(dirFd, dirStatus.st_dev, xattrs, names.data() + starts[i], seen);
        }
    };
    std::vector<std::thread> helpers;
    for (int t = 1; t < threads; ++t)
        helpers.emplace_back(work);
    work();
    for (std::thread &helper : helpers)
        helper.join();
    close(dirFd);
    return seen;
}
