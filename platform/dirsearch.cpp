#include "platform/dirsearch.h"

#include "platform/diropen.h"
#include "platform/dosattr.h"
#include "platform/dostime.h"
#include "platform/fileattributes.h"
#include "platform/workqueue.h"

#include <atomic>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

bool IsNotReadyError(int err)
{
    switch (err) {
    case ENOMEDIUM:
    case ENOTCONN:
    case EIO:
    case ESTALE:
    case EHOSTDOWN:
    case ENODEV:
        return true;
    default:
        return false;
    }
}

namespace {

// A directory of fewer names than SmallDirectory is described on the calling
// thread alone, which costs less than starting a thread. Beyond it names go
// out in batches of BatchSize, each to a helper, while the directory is still
// being read: small enough that helpers start early and finish together, big
// enough that handing one over costs little against its system calls.
constexpr size_t SmallDirectory = 256;
constexpr size_t BatchSize = 128;

// Names read from the directory, their details looked up together.
struct Batch {
    std::vector<FoundEntry> entries;
    std::vector<unsigned char> types;  // DT_DIR, DT_REG, ... as the directory reports them
    std::vector<bool> vanished;
};

// Fills an entry from the object's status; type, size and time follow
// symbolic links, a dangling link lists as a file, and the attributes are
// those of the object itself, never of a link's target. Returns 0, or the
// errno of a status that could not be read: the entry then keeps its name
// and the directory type bit the directory reported.
int Describe(int dirFd, const DosAttributeReader &dos, DosTimePacker &times, unsigned char type, FoundEntry &entry)
{
    const char *name = entry.name.c_str();
    struct stat own {};
    if (fstatat(dirFd, name, &own, AT_SYMLINK_NOFOLLOW) != 0) {
        int err = errno;
        entry.attr = (type == DT_DIR ? uint32_t(AttrDirectory) : 0u) | NameAttributes(entry.name);
        return err;
    }
    struct stat target = own;
    if (S_ISLNK(own.st_mode) && fstatat(dirFd, name, &target, 0) != 0)
        target = own;
    bool isDir = S_ISDIR(target.st_mode);
    entry.size = isDir ? 0 : int64_t(target.st_size);
    entry.time = times.Pack(target.st_mtim.tv_sec);
    entry.attr = isDir ? uint32_t(AttrDirectory) : 0u;
    if (!(target.st_mode & S_IWUSR))
        entry.attr |= AttrReadOnly;
    entry.attr |= dos.Read(entry.name, own);
    return 0;
}

// Looks up the details of a batch of entries. Entries that vanished since
// the directory was read are marked; the first other failure is kept in
// firstError.
void DescribeBatch(int dirFd, const DosAttributeReader &dos, Batch &batch, std::atomic<int> &firstError)
{
    batch.vanished.assign(batch.entries.size(), false);
    DosTimePacker times;
    for (size_t i = 0; i < batch.entries.size(); ++i) {
        int err = Describe(dirFd, dos, times, batch.types[i], batch.entries[i]);
        if (err == ENOENT) {
            batch.vanished[i] = true;
        } else if (err != 0) {
            int none = 0;
            firstError.compare_exchange_strong(none, err);
        }
    }
}

// Reads the names of the open directory and has them described, batch by
// batch, while the reading goes on; the entries keep the directory's order.
void ReadAndDescribe(DIR *dir, bool listParent, DirectorySnapshot &snapshot)
{
    const int dirFd = dirfd(dir);
    const DosAttributeReader dos(dirFd);
    std::atomic<int> firstError = 0;
    std::vector<std::unique_ptr<Batch>> batches;
    {
        WorkQueue queue(SpareProcessors());
        auto batch = std::make_unique<Batch>();
        auto add = [&](const char *name, unsigned char type) {
            batch->entries.push_back({name});
            batch->types.push_back(type);
            if (batch->entries.size() < (batches.empty() ? SmallDirectory : BatchSize))
                return;
            Batch *full = batch.get();
            queue.Submit([&, full] { DescribeBatch(dirFd, dos, *full, firstError); });
            batches.push_back(std::move(batch));
            batch = std::make_unique<Batch>();
        };
        if (listParent)
            add("..", DT_DIR);
        for (;;) {
            errno = 0;
            dirent *found = readdir(dir);
            if (!found) {
                snapshot.readError = errno;
                break;
            }
            std::string_view name = found->d_name;
            if (name != "." && name != "..")
                add(found->d_name, found->d_type);
        }
        DescribeBatch(dirFd, dos, *batch, firstError);
        batches.push_back(std::move(batch));
    }
    snapshot.detailsError = firstError;
    size_t total = 0;
    for (const auto &batch : batches)
        total += batch->entries.size();
    snapshot.entries.reserve(total);
    for (const auto &batch : batches)
        for (size_t i = 0; i < batch->entries.size(); ++i)
            if (!batch->vanished[i])
                snapshot.entries.push_back(std::move(batch->entries[i]));
}

DirectorySnapshot FailedSearch(int err)
{
    DirectorySnapshot snapshot;
    snapshot.openError = err;
    snapshot.status = IsNotReadyError(err) ? SearchStatus::NotReady : SearchStatus::Failed;
    return snapshot;
}

}  // namespace

uint32_t ListedAttributes(const std::string &dirPath, const std::string &name)
{
    int fd = OpenDirectory(dirPath, "");
    if (fd < 0)
        return AttributesUnreadable;
    FoundEntry entry;
    entry.name = name;
    DosTimePacker times;
    uint32_t attr =
        Describe(fd, DosAttributeReader(fd), times, DT_UNKNOWN, entry) == 0 ? entry.attr : AttributesUnreadable;
    close(fd);
    return attr;
}

DirectorySnapshot SearchOpenDirectory(int dirFd, bool listParent)
{
    DIR *dir = fdopendir(dirFd);
    if (!dir) {
        int err = errno;
        close(dirFd);
        return FailedSearch(err);
    }
    DirectorySnapshot snapshot;
    ReadAndDescribe(dir, listParent, snapshot);
    closedir(dir);
    snapshot.status = SearchStatus::Ok;
    return snapshot;
}

DirectorySnapshot SearchDirectory(const std::string &path, const std::string &driveRoot)
{
    int fd = OpenDirectory(path, driveRoot);
    if (fd < 0)
        return FailedSearch(errno);
    return SearchOpenDirectory(fd, path != driveRoot);
}

}  // namespace platform
