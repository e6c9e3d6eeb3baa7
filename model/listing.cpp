#include "model/listing.h"

#include "model/sorting.h"

#include <algorithm>
#include <numeric>
#include <utility>
#include <vector>

namespace {
const QString TruncatedLine =
    QStringLiteral("Adresár má viac ako %1 položiek, ďalšie sa nezobrazia").arg(ListingCapacity);
}

ListingModel::ListingModel(ListingHost &host) : host_(host) {}

ListingModel::~ListingModel()
{
    for (int i = 0; i < allocated; ++i)
        delete items[i];
}

bool ListingModel::ReadDirectory(const std::string &path)
{
    return ReadDirectory(path, platform::SearchDirectory(path, host_.WalkedDriveRoot()));
}

bool ListingModel::ReadDirectory(const std::string &path, const platform::DirectorySnapshot &snapshot)
{
    markedSize = totalSize = 0;
    markedCount = count = 0;
    restoreIndex_ = 0;
    truncated_ = false;
    bool filesRead = false;
    int d = ReadPass(path, snapshot, Directories, 0);
    if (d == -1) {
        // An empty listing keeps neither the directory count nor the table
        // rows of an earlier one.
        dirCount = 0;
        host_.EntriesReset(0);
    } else {
        SortDirectoryNames(d);
        dirCount = d;
        filesRead = ReadPass(path, snapshot, Files, d) != -1;
        host_.EntriesReset(count);
        if (count - 1 > dirCount)
            SortFiles(*this, dirCount, count - 1, host_.SortKey());
    }
    if (truncated_)
        host_.Log(TruncatedLine);
    RestoreSelection();
    host_.Log(QStringLiteral("Vstup do adresára: ") + QString::fromStdString(path));
    if (filesRead)
        host_.DirectoryRead(path);
    return filesRead;
}

int ListingModel::ReadPass(const std::string &path, const platform::DirectorySnapshot &snapshot,
                           PassKind kind, int base)
{
    int n = 0;
    for (const platform::FoundEntry &found : snapshot.entries) {
        bool isDir = found.attr & AttrDirectory;
        if (isDir != (kind == Directories))
            continue;
        if (count >= ListingCapacity) {
            truncated_ = true;
            break;
        }
        AddEntry(base + n + 1, found);
        ++n;
        if (restoreSelection_ && found.name == restoreName_)
            restoreIndex_ = base + n;
    }
    host_.PathWalked(path);
    return snapshot.status == platform::SearchStatus::NotReady ? -1 : n;
}

void ListingModel::AddEntry(int needed, const platform::FoundEntry &found)
{
    if (allocated < needed)
        items[allocated++] = new DirEntry;
    DirEntry &entry = *items[count];
    entry.name = found.name;
    entry.size = found.size;
    entry.time = found.time;
    entry.attr = found.attr;
    entry.marked = false;
    totalSize += entry.size;
    entry.texture = entry.IsDirectory() ? host_.DirTexture() : host_.FileTexture();
    ++count;
}

namespace {

std::string AsciiUpperKey(const std::string &name)
{
    std::string key = name;
    for (char &c : key)
        if (c >= 'a' && c <= 'z')
            c = char(c - 'a' + 'A');
    return key;
}

}  // namespace

// Directory names in the order of an exchange sort on the names with a-z
// upper-cased; ".." never moves away from the top. When no two names are
// equal that way, every sort gives the same order, so a fast one is used;
// otherwise the exchange sort itself decides the order of the equal names.
void ListingModel::SortDirectoryNames(int d)
{
    int first = d > 0 && items[0]->IsParent() ? 1 : 0;
    int n = d - first;
    if (n < 2)
        return;
    const size_t length = size_t(n);
    std::vector<std::string> keys(length);
    for (int k = 0; k < n; ++k)
        keys[size_t(k)] = AsciiUpperKey(items[size_t(first + k)]->name);
    std::vector<int> order(length);
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&](int a, int b) { return keys[size_t(a)] < keys[size_t(b)]; });
    for (int k = 1; k < n; ++k) {
        if (keys[size_t(order[size_t(k - 1)])] == keys[size_t(order[size_t(k)])]) {
            ExchangeSortDirectoryNames(first, keys);
            return;
        }
    }
    std::vector<DirEntry> sorted(length);
    for (int k = 0; k < n; ++k)
        sorted[size_t(k)] = std::move(*items[size_t(first + order[size_t(k)])]);
    int restoreSlot = restoreIndex_ - 1 - first;
    for (int k = 0; k < n; ++k) {
        *items[size_t(first + k)] = std::move(sorted[size_t(k)]);
        if (order[size_t(k)] == restoreSlot)
            restoreIndex_ = first + k + 1;
    }
}

void ListingModel::ExchangeSortDirectoryNames(int first, std::vector<std::string> &keys)
{
    int n = int(keys.size());
    for (int i = 0; i < n - 1; ++i) {
        for (int j = i + 1; j < n; ++j) {
            if (!(keys[size_t(j)] < keys[size_t(i)]))
                continue;
            std::swap(*items[size_t(first + i)], *items[size_t(first + j)]);
            std::swap(keys[size_t(i)], keys[size_t(j)]);
            if (restoreIndex_ == first + i + 1)
                restoreIndex_ = first + j + 1;
            else if (restoreIndex_ == first + j + 1)
                restoreIndex_ = first + i + 1;
        }
    }
}

// The directory just left becomes current when one is to be restored, else
// (or when its name is no longer listed) the first entry.
void ListingModel::RestoreSelection()
{
    current = restoreSelection_ && restoreIndex_ >= 1 && restoreIndex_ <= count ? restoreIndex_ - 1 : 0;
    restoreSelection_ = false;
    host_.CurrentSelected(current);
}

void ListingModel::RestoreOnNextRead(const std::string &name)
{
    restoreName_ = name;
    restoreSelection_ = true;
}
