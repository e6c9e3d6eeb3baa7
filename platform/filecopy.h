#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <sys/types.h>
#include <utility>
#include <vector>

namespace platform {

// Told the bytes of the current file copied so far; answers false to stop
// the copy (which then fails with ECANCELED and leaves no target) when data
// is still to come.
using CopyProgress = std::function<bool(int64_t bytesDone)>;

// What a copy tells besides its outcome.
struct CopyOutcome {
    struct stat source {};  // the original as its copy began
    bool lookKept = true;   // false when something of platform/keeplook.h could not be kept
    bool cut = false;       // copied only up to PseudoFileBound bytes
};

// A file of a pseudo file system (proc, sysfs, debugfs and the like) states
// a size of 0 and may yield data without end (/proc/self/pagemap): it is
// copied up to this many bytes, and its outcome says it was cut.
inline constexpr int64_t PseudoFileBound = int64_t(4) << 20;

// The failure of a copy whose source changed while it was copied: it was
// written to, grew or shrank, or its name came to hold another object. No
// errno has this value.
inline constexpr int SourceChanged = 1 << 16;

// Copies single objects the way the Windows copy service does with
// fail-if-exists: never over an existing name, keeping what the object
// carries (platform/keeplook.h). A regular file's data goes by the fastest
// way the two file systems share: a big file of a network place from the
// place itself (platform/bridgedfilecopy.h), a reflink, else an in-kernel
// copy, else reads and writes; the holes of a sparse file stay holes. A symbolic link
// is recreated as a link, a FIFO as a FIFO and a device node as a device
// node (which only root may make). Sockets and directories are not copied
// and fail.
//
// A regular file is written without a name (platform/unfinishedfile.h) and
// gets it only once its data, attributes and times are complete and its
// source is found unchanged since the copy began (else SourceChanged). So
// nothing that looks like a finished copy is ever left behind, not even by
// a process killed in the middle.
class FileCopier {
public:
    // Returns 0 or the errno of the failure (EEXIST when the target exists).
    int Copy(int fromDirFd, const std::string &from, int toDirFd, const std::string &to,
             const CopyProgress &progress = {}, CopyOutcome *outcome = nullptr);
    // The same for an object whose status (links not followed) was just
    // looked up.
    int Copy(const struct stat &status, int fromDirFd, const std::string &from, int toDirFd, const std::string &to,
             const CopyProgress &progress = {}, CopyOutcome *outcome = nullptr);

private:
    int CopyRegular(int fromDirFd, const std::string &from, int toDirFd, const std::string &to,
                    const CopyProgress &progress, CopyOutcome &outcome);
    int CopyData(int source, int target, const struct stat &status, const struct stat &targetStatus,
                 const CopyProgress &progress, bool &cut);
    int CopyByKernel(int source, int target, int64_t size, int64_t limit, const CopyProgress &progress,
                     int64_t &done);
    int CopyByBuffer(int source, int target, int64_t size, int64_t limit, const CopyProgress &progress,
                     int64_t &done);
    int CopySparse(int source, int target, int64_t size, const CopyProgress &progress);
    bool Known(const std::vector<std::pair<dev_t, dev_t>> &pairs, dev_t from, dev_t to) const;

    // Pairs of file systems (source, target) where a way is known to fail,
    // so later files don't try it again.
    std::vector<std::pair<dev_t, dev_t>> noReflink_;
    std::vector<std::pair<dev_t, dev_t>> noKernelCopy_;
};

}  // namespace platform
