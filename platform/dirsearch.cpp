#include "platform/dirsearch.h"

#include "platform/bridgeddirectory.h"
#include "platform/dirnames.h"
#include "platform/diropen.h"
#include "platform/dosattr.h"
#include "platform/dostime.h"
#include "platform/fileattributes.h"
#include "platform/uniquefd.h"
#include "platform/workqueue.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <optional>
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

// Fewer entries than SmallDirectory are looked up on the calling thread
// alone, which costs less than waking a helper. Beyond it they go out in
// batches of BatchSize, each to a helper: small enough that helpers finish
// together, big enough that handing one over costs little against its
// system calls.
constexpr size_t SmallDirectory = 256;
constexpr size_t BatchSize = 128;

// How much of an entry is looked up.
enum class Look {
    Kind,    // whether it is a directory, where the directory's kind does not tell (a link, an unknown kind)
    Status,  // size, time and permission bits, without the DOS attributes
    Whole,   // everything a listing shows
};

// The entries found, with the kinds the directory reported (DT_DIR,
// DT_REG, ...) and a mark for those found gone when looked up.
struct Found {
    std::vector<FoundEntry> entries;
    std::vector<unsigned char> kinds;
    std::vector<unsigned char> vanished;
};

// Fills an entry from the object's status; type, size and time follow
// symbolic links, a dangling link lists as a file, and the attributes
// (without dos, all but the DOS bits) are those of the object itself, never
// of a link's target. Returns 0, or the errno of a status that could not be
// read: the entry then keeps its name and the directory bit of kind.
int Describe(int dirFd, const DosAttributeReader *dos, DosTimePacker &times, unsigned char kind, FoundEntry &entry)
{
    const char *name = entry.name.c_str();
    struct stat own {};
    if (fstatat(dirFd, name, &own, AT_SYMLINK_NOFOLLOW) != 0) {
        int err = errno;
        entry.attr = (kind == DT_DIR ? uint32_t(AttrDirectory) : 0u) | NameAttributes(entry.name);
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
    entry.attr |= dos ? dos->Read(entry.name, own) : NameAttributes(entry.name);
    return 0;
}

// Sets the directory bit of a link or an entry of unknown kind by what it
// leads to; a link that leads nowhere lists as a file.
void DescribeKind(int dirFd, FoundEntry &entry)
{
    struct stat target {};
    if (fstatat(dirFd, entry.name.c_str(), &target, 0) == 0 && S_ISDIR(target.st_mode))
        entry.attr |= AttrDirectory;
}

// Looks up the entries found[indexes[from..to)]; those found gone are
// marked, and for a whole look the first other failure is kept in
// firstError.
void LookUpRange(int dirFd, const DosAttributeReader &dos, Look look, const std::vector<size_t> &indexes,
                 size_t from, size_t to, Found &found, std::atomic<int> &firstError)
{
    DosTimePacker times;
    for (size_t i = from; i < to; ++i) {
        const size_t index = indexes[i];
        if (look == Look::Kind) {
            DescribeKind(dirFd, found.entries[index]);
            continue;
        }
        int err = Describe(dirFd, look == Look::Whole ? &dos : nullptr, times, found.kinds[index],
                           found.entries[index]);
        if (err == ENOENT) {
            found.vanished[index] = 1;
        } else if (err != 0 && look == Look::Whole) {
            int none = 0;
            firstError.compare_exchange_strong(none, err);
        }
    }
}

// Looks up the entries at indexes, in batches on helpers when they are
// many. Returns the errno of the first entry a whole look could not
// describe other than by its being gone, or 0.
int LookUp(int dirFd, const DosAttributeReader &dos, Look look, const std::vector<size_t> &indexes, Found &found)
{
    std::atomic<int> firstError = 0;
    if (indexes.size() < SmallDirectory) {
        LookUpRange(dirFd, dos, look, indexes, 0, indexes.size(), found, firstError);
        return firstError;
    }
    WorkQueue queue(SpareProcessors());
    for (size_t from = 0; from < indexes.size(); from += BatchSize)
        queue.Submit([&, from] {
            LookUpRange(dirFd, dos, look, indexes, from, std::min(from + BatchSize, indexes.size()), found,
                        firstError);
        });
    queue.Finish();
    return firstError;
}

// The names of the open directory, ".." first when listed; a directory the
// directory itself reports as one has its directory bit already.
Found ReadFound(int dirFd, bool listParent, int &readError)
{
    Found found;
    auto add = [&](const char *name, unsigned char kind) {
        found.entries.push_back({name, 0, 0, kind == DT_DIR ? uint32_t(AttrDirectory) : 0u});
        found.kinds.push_back(kind);
    };
    if (listParent)
        add("..", DT_DIR);
    readError = ForEachName(dirFd, add);
    found.vanished.assign(found.entries.size(), 0);
    return found;
}

std::vector<size_t> Indexes(const Found &found, bool (*wanted)(unsigned char kind))
{
    std::vector<size_t> indexes;
    for (size_t i = 0; i < found.kinds.size(); ++i)
        if (wanted(found.kinds[i]))
            indexes.push_back(i);
    return indexes;
}

bool AnyKind(unsigned char) { return true; }
bool KindUntold(unsigned char kind) { return kind == DT_LNK || kind == DT_UNKNOWN; }

// Forgets the entries found gone.
void DropVanished(Found &found)
{
    size_t kept = 0;
    for (size_t i = 0; i < found.entries.size(); ++i) {
        if (found.vanished[i])
            continue;
        if (kept != i) {
            found.entries[kept] = std::move(found.entries[i]);
            found.kinds[kept] = found.kinds[i];
        }
        ++kept;
    }
    found.entries.resize(kept);
    found.kinds.resize(kept);
    found.vanished.assign(kept, 0);
}

// The entries at indexes (ascending) that were not found gone.
std::vector<FoundEntry> Kept(Found &found, const std::vector<size_t> &indexes)
{
    std::vector<FoundEntry> kept;
    kept.reserve(indexes.size());
    for (size_t index : indexes)
        if (!found.vanished[index])
            kept.push_back(std::move(found.entries[index]));
    return kept;
}

// The chosen indexes ascending, each once, only those of entries found, at
// most capacity of them.
std::vector<size_t> Checked(std::vector<size_t> chosen, size_t found, size_t capacity)
{
    std::sort(chosen.begin(), chosen.end());
    chosen.erase(std::unique(chosen.begin(), chosen.end()), chosen.end());
    chosen.erase(std::lower_bound(chosen.begin(), chosen.end(), found), chosen.end());
    chosen.resize(std::min(chosen.size(), capacity));
    return chosen;
}

// More entries than the choice keeps: what the choice compares is looked up
// of all, the chosen are described whole. A chosen entry found gone makes
// way for the next in the choice's order, so that as many are kept as when
// it had gone before the reading.
void DescribeChosen(int dirFd, const DosAttributeReader &dos, const EntryChoice &choice, Found &found,
                    DirectorySnapshot &snapshot)
{
    if (choice.bySizeOrTime)
        LookUp(dirFd, dos, Look::Status, Indexes(found, AnyKind), found);
    else
        LookUp(dirFd, dos, Look::Kind, Indexes(found, KindUntold), found);
    DropVanished(found);
    for (;;) {
        std::vector<size_t> chosen = Checked(choice.choose(found.entries), found.entries.size(), choice.capacity);
        snapshot.detailsError = LookUp(dirFd, dos, Look::Whole, chosen, found);
        if (std::none_of(chosen.begin(), chosen.end(), [&](size_t i) { return found.vanished[i]; })) {
            snapshot.leftOut = found.entries.size() - chosen.size();
            snapshot.entries = Kept(found, chosen);
            return;
        }
        DropVanished(found);
    }
}

// Reads the names of the open directory and describes them, or, when there
// are more than the choice keeps, those it chooses; the entries keep the
// directory's order.
void ReadAndDescribe(int dirFd, bool listParent, const EntryChoice &choice, DirectorySnapshot &snapshot)
{
    Found found = ReadFound(dirFd, listParent, snapshot.readError);
    const DosAttributeReader dos(dirFd);
    if (choice.choose && found.entries.size() > choice.capacity) {
        DescribeChosen(dirFd, dos, choice, found, snapshot);
        return;
    }
    const std::vector<size_t> all = Indexes(found, AnyKind);
    snapshot.detailsError = LookUp(dirFd, dos, Look::Whole, all, found);
    snapshot.entries = Kept(found, all);
}

// A directory of GVfs's bridge as its network place listed it, ".." (looked
// up through the bridge) first when listed; with more entries than the
// choice keeps, those it chooses, in the server's order.
DirectorySnapshot BridgedSearch(int dirFd, bool listParent, BridgedListing listing, const EntryChoice &choice)
{
    const UniqueFd dir(dirFd);
    DirectorySnapshot snapshot;
    snapshot.status = SearchStatus::Ok;
    snapshot.readError = listing.readError;
    if (listParent) {
        FoundEntry parent{"..", 0, 0, AttrDirectory};
        DosTimePacker times;
        Describe(dirFd, nullptr, times, DT_DIR, parent);
        listing.entries.insert(listing.entries.begin(), std::move(parent));
    }
    if (!choice.choose || listing.entries.size() <= choice.capacity) {
        snapshot.entries = std::move(listing.entries);
        return snapshot;
    }
    const std::vector<size_t> chosen =
        Checked(choice.choose(listing.entries), listing.entries.size(), choice.capacity);
    snapshot.leftOut = listing.entries.size() - chosen.size();
    snapshot.entries.reserve(chosen.size());
    for (size_t index : chosen)
        snapshot.entries.push_back(std::move(listing.entries[index]));
    return snapshot;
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
    const DosAttributeReader dos(fd);
    uint32_t attr = Describe(fd, &dos, times, DT_UNKNOWN, entry) == 0 ? entry.attr : AttributesUnreadable;
    close(fd);
    return attr;
}

DirectorySnapshot SearchOpenDirectory(int dirFd, bool listParent, const EntryChoice &choice)
{
    const UniqueFd dir(dirFd);
    struct stat status {};
    if (fstat(dirFd, &status) != 0)
        return FailedSearch(errno);
    if (!S_ISDIR(status.st_mode))
        return FailedSearch(ENOTDIR);
    DirectorySnapshot snapshot;
    ReadAndDescribe(dirFd, listParent, choice, snapshot);
    snapshot.status = SearchStatus::Ok;
    return snapshot;
}

DirectorySnapshot SearchDirectory(const std::string &path, const std::string &driveRoot, const EntryChoice &choice)
{
    int fd = OpenDirectory(path, driveRoot);
    if (fd < 0)
        return FailedSearch(errno);
    if (std::optional<BridgedListing> bridged = ListBridgedDirectory(fd, path))
        return BridgedSearch(fd, path != driveRoot, std::move(*bridged), choice);
    return SearchOpenDirectory(fd, path != driveRoot, choice);
}

}  // namespace platform
