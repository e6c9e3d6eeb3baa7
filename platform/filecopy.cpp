#include "platform/filecopy.h"

#include "platform/bridgedfilecopy.h"
#include "platform/fstree.h"
#include "platform/keeplook.h"
#include "platform/unfinishedfile.h"
#include "platform/uniquefd.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <linux/fs.h>
#include <linux/magic.h>
#include <memory>
#include <optional>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

namespace platform {

namespace {

constexpr int64_t ChunkBytes = 64 << 20;  // between two progress reports

// Where the kernel cannot copy by itself (across file systems), the data
// goes through a buffer of the system tools' size, which stays in the
// processor's cache, aligned to a page: the kernel copies into and out of
// a misaligned buffer at a fraction of the speed.
constexpr size_t BufferBytes = 128 << 10;
constexpr size_t BufferAlignment = 4096;

struct FreeBuffer {
    void operator()(char *buffer) const { std::free(buffer); }
};
using CopyBuffer = std::unique_ptr<char, FreeBuffer>;

// Whether fd lies on a file system whose files are made up by the kernel
// as they are read, with no stated size.
bool OnPseudoFileSystem(int fd)
{
    constexpr unsigned long ConfigFsMagic = 0x62656570;  // not in the kernel's public headers
    struct statfs fs {};
    if (fstatfs(fd, &fs) != 0)
        return false;
    switch (fs.f_type) {
    case PROC_SUPER_MAGIC: case SYSFS_MAGIC: case DEBUGFS_MAGIC: case TRACEFS_MAGIC: case SECURITYFS_MAGIC:
    case CGROUP_SUPER_MAGIC: case CGROUP2_SUPER_MAGIC: case BPF_FS_MAGIC: case ConfigFsMagic: case PSTOREFS_MAGIC:
    case EFIVARFS_MAGIC:
        return true;
    default:
        return false;
    }
}

// A stop applies to a file with data still to come: short of its stated
// size, or past it (a file that grows, or one of a pseudo file system).
bool MoreMayCome(int64_t done, int64_t size) { return done != size; }

CopyBuffer NewCopyBuffer()
{
    return CopyBuffer(static_cast<char *>(std::aligned_alloc(BufferAlignment, BufferBytes)));
}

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

// A FIFO or a device node: made anew with the same kind and number.
int CopyNode(int toDirFd, const std::string &to, const struct stat &status, CopyOutcome &outcome)
{
    if (mknodat(toDirFd, to.c_str(), (status.st_mode & S_IFMT) | (status.st_mode & 0777) | S_IWUSR, status.st_rdev) != 0)
        return errno;
    KeptLook kept = KeepLookAt(status, toDirFd, to);
    outcome.lookKept = kept.whole;
    if (kept.error)
        unlinkat(toDirFd, to.c_str(), 0);
    return kept.error;
}

// A file whose blocks hold less than its size has holes.
bool IsSparse(const struct stat &status)
{
    return status.st_size > 0 && int64_t(status.st_blocks) * 512 < int64_t(status.st_size);
}

// Writes size bytes of data at offset of fd whole, through short writes
// and interruptions. Returns 0 or the errno.
int WriteAllAt(int fd, const char *data, size_t size, off_t offset)
{
    for (size_t written = 0; written < size;) {
        ssize_t put = pwrite(fd, data + written, size - written, offset + off_t(written));
        if (put < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        written += size_t(put);
    }
    return 0;
}

// 0 while the name from still holds the very object status describes,
// neither written nor its status changed since: else the data copied may
// match no version of it.
int SourceUnchanged(int fromDirFd, const std::string &from, const struct stat &status)
{
    struct stat now {};
    return StatAt(fromDirFd, from, now) == 0 && SameUnchanged(status, now) ? 0 : SourceChanged;
}

// Copies the bytes from begin to end of source to the same place in target:
// in the kernel where it can, else through buffer.
int CopyRange(int source, int target, off_t begin, off_t end, CopyBuffer &buffer)
{
    loff_t in = begin, out = begin;
    while (in < end) {
        ssize_t copied = copy_file_range(source, &in, target, &out, size_t(end - in), 0);
        if (copied > 0)
            continue;
        if (copied == 0)
            return 0;  // the file became shorter meanwhile
        if (!TryAnotherWay(errno))
            return errno;
        break;
    }
    if (in < end && !buffer && !(buffer = NewCopyBuffer()))
        return ENOMEM;
    while (in < end) {
        ssize_t got = pread(source, buffer.get(), std::min<size_t>(BufferBytes, size_t(end - in)), in);
        if (got <= 0) {
            if (got < 0 && errno == EINTR)
                continue;
            return got < 0 ? errno : 0;
        }
        if (int error = WriteAllAt(target, buffer.get(), size_t(got), in))
            return error;
        in += got;
    }
    return 0;
}

}  // namespace

int FileCopier::Copy(int fromDirFd, const std::string &from, int toDirFd, const std::string &to,
                     const CopyProgress &progress, CopyOutcome *outcome)
{
    struct stat status {};
    if (int error = StatAt(fromDirFd, from, status))
        return error;
    return Copy(status, fromDirFd, from, toDirFd, to, progress, outcome);
}

int FileCopier::Copy(const struct stat &status, int fromDirFd, const std::string &from, int toDirFd,
                     const std::string &to, const CopyProgress &progress, CopyOutcome *outcome)
{
    CopyOutcome own;
    CopyOutcome &told = outcome ? *outcome : own;
    told.source = status;
    told.lookKept = true;
    if (S_ISLNK(status.st_mode))
        return CopyLink(fromDirFd, from, toDirFd, to, status);
    if (S_ISDIR(status.st_mode))
        return EISDIR;
    if (S_ISFIFO(status.st_mode) || S_ISCHR(status.st_mode) || S_ISBLK(status.st_mode))
        return CopyNode(toDirFd, to, status, told);
    if (!S_ISREG(status.st_mode))
        return ENOTSUP;  // a socket is bound to its program and means nothing copied
    return CopyRegular(fromDirFd, from, toDirFd, to, progress, told);
}

int FileCopier::CopyRegular(int fromDirFd, const std::string &from, int toDirFd, const std::string &to,
                            const CopyProgress &progress, CopyOutcome &outcome)
{
    // O_NONBLOCK: should the name have become a FIFO meanwhile, the open
    // does not wait for a writer; the check below then refuses it.
    UniqueFd source(openat(fromDirFd, from.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (!source.Valid())
        return errno;
    struct stat &status = outcome.source;
    if (fstat(source.Get(), &status) != 0)
        return errno;
    if (!S_ISREG(status.st_mode))
        return ENOTSUP;
    // Writable by its owner until its look is kept: the extended attributes
    // go in only while it is.
    UnfinishedFile target(toDirFd, (status.st_mode & 0777) | S_IWUSR);
    if (!target.Valid())
        return target.Error();
    struct stat targetStatus {};
    int error = fstat(target.Fd(), &targetStatus) == 0 ? 0 : errno;
    if (!error)
        error = CopyData(source.Get(), target.Fd(), status, targetStatus, progress, outcome.cut);
    if (!error) {
        KeptLook kept = KeepLook(source.Get(), status, target.Fd(), targetStatus);
        outcome.lookKept = kept.whole;
        error = kept.error;
    }
    if (!error)
        error = SourceUnchanged(fromDirFd, from, status);
    return error ? error : target.Name(to);
}

bool FileCopier::Known(const std::vector<std::pair<dev_t, dev_t>> &pairs, dev_t from, dev_t to) const
{
    return std::find(pairs.begin(), pairs.end(), std::make_pair(from, to)) != pairs.end();
}

int FileCopier::CopyData(int source, int target, const struct stat &status, const struct stat &targetStatus,
                         const CopyProgress &progress, bool &cut)
{
    auto devices = std::make_pair(status.st_dev, targetStatus.st_dev);
    int64_t done = 0;
    if (status.st_size == 0 && OnPseudoFileSystem(source)) {
        int error = CopyByBuffer(source, target, 0, PseudoFileBound, progress, done);
        cut = !error && done >= PseudoFileBound;
        return error;
    }
    if (std::optional<int> placed = CopyFromPlace(source, status.st_size, target, progress))
        return *placed;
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
    if (IsSparse(status))
        return CopySparse(source, target, status.st_size, progress);
    if (!Known(noKernelCopy_, devices.first, devices.second)) {
        int error = CopyByKernel(source, target, status.st_size, INT64_MAX, progress, done);
        if (!error || !TryAnotherWay(error) || done > 0)
            return error;
        noKernelCopy_.push_back(devices);
    }
    return CopyByBuffer(source, target, status.st_size, INT64_MAX, progress, done);
}

int FileCopier::CopyByKernel(int source, int target, int64_t size, int64_t limit, const CopyProgress &progress,
                             int64_t &done)
{
    // Up to the size seen at the start, then on until the end (or limit): a
    // file that grows meanwhile is copied as far as it reaches.
    while (done < limit) {
        ssize_t copied = copy_file_range(source, nullptr, target, nullptr, size_t(std::min(ChunkBytes, limit - done)), 0);
        if (copied < 0)
            return errno;
        if (copied == 0)
            return 0;
        done += copied;
        if (progress && !progress(done) && MoreMayCome(done, size))
            return ECANCELED;
        if (done == size && size < ChunkBytes)
            return 0;  // a small file copied whole in one step
    }
    return 0;
}

int FileCopier::CopyByBuffer(int source, int target, int64_t size, int64_t limit, const CopyProgress &progress,
                             int64_t &done)
{
    const CopyBuffer buffer = NewCopyBuffer();
    if (!buffer)
        return ENOMEM;
    int64_t reported = done;
    for (;;) {
        if (done >= limit) {
            if (progress)
                progress(done);
            return 0;
        }
        ssize_t got = pread(source, buffer.get(), size_t(std::min<int64_t>(int64_t(BufferBytes), limit - done)), done);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        if (got == 0) {
            if (progress && done > reported)
                progress(done);  // the end: nothing is left to stop
            return 0;
        }
        if (int error = WriteAllAt(target, buffer.get(), size_t(got), done))
            return error;
        done += got;
        if (progress && done - reported >= ChunkBytes) {
            reported = done;
            if (!progress(done) && MoreMayCome(done, size))
                return ECANCELED;
        }
    }
}

// Only the parts that hold data are copied; the size set at the end makes
// a hole that reaches the end a hole in the copy too.
int FileCopier::CopySparse(int source, int target, int64_t size, const CopyProgress &progress)
{
    CopyBuffer buffer;
    off_t at = 0;
    for (;;) {
        off_t data = lseek(source, at, SEEK_DATA);
        if (data < 0) {
            if (errno == ENXIO)
                break;
            return errno;
        }
        off_t hole = lseek(source, data, SEEK_HOLE);
        if (hole < 0)
            return errno;
        if (int error = CopyRange(source, target, data, hole, buffer))
            return error;
        at = hole;
        if (progress && !progress(at) && at < size)
            return ECANCELED;
    }
    off_t end = lseek(source, 0, SEEK_END);
    if (end < 0)
        return errno;
    return ftruncate(target, end) == 0 ? 0 : errno;
}

}  // namespace platform
