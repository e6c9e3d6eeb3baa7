#include "platform/filecopy.h"

#include "platform/fstree.h"
#include "platform/uniquefd.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <linux/fs.h>
#include <memory>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

constexpr int64_t ChunkBytes = 64 << 20;  // between two progress reports
constexpr size_t BufferBytes = 1 << 20;

int CopyLink(int fromDirFd, const std::string &from, int toDirFd, const std::string &to,
             const struct stat &status)
{
    std::string target(size_t(status.st_size) + 1, '\0');
    ssize_t length = readlinkat(fromDirFd, from.c_str(), target.data(), target.size());
    if (length < 0)
        return errno;
    if (size_t(length) >= target.size())
        return EAGAIN;  // the link changed while it was read
    target.resize(size_t(length));
    if (symlinkat(target.c_str(), toDirFd, to.c_str()) != 0)
        return errno;
    struct timespec times[2] = {status.st_atim, status.st_mtim};
    utimensat(toDirFd, to.c_str(), times, AT_SYMLINK_NOFOLLOW);
    return 0;
}

// Errors after which another way of copying the data may still work.
bool TryAnotherWay(int error)
{
    return error == EXDEV || error == EOPNOTSUPP || error == ENOTSUP || error == EINVAL || error == ENOSYS ||
           error == ENOTTY || error == EBADF || error == EPERM;
}

}  // namespace

FileCopier::FileCopier()
{
    umask_ = umask(0);
    umask(umask_);
}

int FileCopier::Copy(int fromDirFd, const std::string &from, int toDirFd, const std::string &to,
                     const CopyProgress &progress)
{
    struct stat status {};
    if (int error = StatAt(fromDirFd, from, status))
        return error;
    return Copy(status, fromDirFd, from, toDirFd, to, progress);
}

int FileCopier::Copy(const struct stat &status, int fromDirFd, const std::string &from, int toDirFd,
                     const std::string &to, const CopyProgress &progress)
{
    if (S_ISLNK(status.st_mode))
        return CopyLink(fromDirFd, from, toDirFd, to, status);
    if (S_ISDIR(status.st_mode))
        return EISDIR;
    if (!S_ISREG(status.st_mode))
        return ENOTSUP;  // reading a FIFO or a device could wait forever
    return CopyRegular(fromDirFd, from, toDirFd, to, progress);
}

int FileCopier::CopyRegular(int fromDirFd, const std::string &from, int toDirFd, const std::string &to,
                            const CopyProgress &progress)
{
    // O_NONBLOCK: should the name have become a FIFO meanwhile, the open
    // does not wait for a writer; the check below then refuses it.
    UniqueFd source(openat(fromDirFd, from.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (!source.Valid())
        return errno;
    struct stat status {};
    if (fstat(source.Get(), &status) != 0)
        return errno;
    if (!S_ISREG(status.st_mode))
        return ENOTSUP;
    // Created with the source's permission bits; changed once more only where
    // the process's umask took some away.
    mode_t mode = status.st_mode & 0777;
    UniqueFd target(openat(toDirFd, to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode));
    if (!target.Valid())
        return errno;
    int error = CopyData(source.Get(), target.Get(), status, progress);
    if (!error && (mode & umask_) && fchmod(target.Get(), mode) != 0)
        error = errno;
    struct timespec times[2] = {status.st_atim, status.st_mtim};
    if (!error && futimens(target.Get(), times) != 0)
        error = errno;
    if (!target.Close() && !error)
        error = errno;
    if (error)
        unlinkat(toDirFd, to.c_str(), 0);
    return error;
}

bool FileCopier::Known(const std::vector<std::pair<dev_t, dev_t>> &pairs, dev_t from, dev_t to) const
{
    return std::find(pairs.begin(), pairs.end(), std::make_pair(from, to)) != pairs.end();
}

int FileCopier::CopyData(int source, int target, const struct stat &status, const CopyProgress &progress)
{
    struct stat targetStatus {};
    if (fstat(target, &targetStatus) != 0)
        return errno;
    auto devices = std::make_pair(status.st_dev, targetStatus.st_dev);
    int64_t done = 0;
    if (status.st_size > 0 && !Known(noReflink_, devices.first, devices.second)) {
        if (ioctl(target, FICLONE, source) == 0) {
            if (progress)
                progress(status.st_size);  // whole already: a stop asked now applies after it
            return 0;
        }
        if (!TryAnotherWay(errno))
            return errno;
        noReflink_.push_back(devices);
    }
    if (!Known(noKernelCopy_, devices.first, devices.second)) {
        int error = CopyByKernel(source, target, status.st_size, progress, done);
        if (!error || !TryAnotherWay(error) || done > 0)
            return error;
        noKernelCopy_.push_back(devices);
    }
    return CopyByBuffer(source, target, status.st_size, progress, done);
}

int FileCopier::CopyByKernel(int source, int target, int64_t size, const CopyProgress &progress, int64_t &done)
{
    // Up to the size seen at the start, then on until the end: a file that
    // grows meanwhile is copied as far as it reaches.
    for (;;) {
        ssize_t copied = copy_file_range(source, nullptr, target, nullptr, size_t(ChunkBytes), 0);
        if (copied < 0)
            return errno;
        if (copied == 0)
            return 0;
        done += copied;
        // A stop interrupts only a file with data still to come.
        if (progress && !progress(done) && done < size)
            return ECANCELED;
        if (done == size && size < ChunkBytes)
            return 0;  // a small file copied whole in one step
    }
}

int FileCopier::CopyByBuffer(int source, int target, int64_t size, const CopyProgress &progress, int64_t &done)
{
    auto buffer = std::make_unique<char[]>(BufferBytes);
    int64_t reported = done;
    for (;;) {
        ssize_t got = read(source, buffer.get(), BufferBytes);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        if (got == 0)
            return 0;
        for (ssize_t written = 0; written < got;) {
            ssize_t put = write(target, buffer.get() + written, size_t(got - written));
            if (put < 0) {
                if (errno == EINTR)
                    continue;
                return errno;
            }
            written += put;
        }
        done += got;
        if (progress && done - reported >= ChunkBytes) {
            reported = done;
            if (!progress(done) && done < size)
                return ECANCELED;
        }
    }
}

}  // namespace platform
