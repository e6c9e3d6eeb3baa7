#include "model/listing.h"

#include "model/sorting.h"

#include <utility>

bool restoreSelection = false;
std::string restoreName;
int restoreIndex = 0;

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
    markedSize = totalSize = 0;
    markedCount = count = 0;
    restoreIndex = 0;
    truncated_ = false;
    platform::DirectorySnapshot snapshot = platform::SearchDirectory(path, path != host_.WalkedDriveRoot());
    bool filesRead = false;
    int d = ReadPass(path, snapshot, Directories, 0);
    if (d == -1) {
        // An empty listing must not keep the directory count of an earlier one.
        dirCount = 0;
    } else {
        SortDirectoryNames(d);
        dirCount = d;
        filesRead = ReadPass(path, snapshot, Files, d) != -1;
        host_.SetGridRowCount(count);
        if (count - 1 > dirCount)
            SortFiles(*this, dirCount, count - 1, host_.SortKey());
    }
    if (truncated_)
        host_.Log(TruncatedLine);
    RestoreSelection();
    host_.Log(QStringLiteral("Vstup do adresára: ") + QString::fromStdString(path));
    if (filesRead)
        host_.DirectoryShown(path);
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
        if (restoreSelection && found.name == restoreName)
            restoreIndex = base + n;
    }
    host_.ShowPanelPath(path);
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

// Exchange sort of the directory names; ".." never moves away from the top.
void ListingModel::SortDirectoryNames(int d)
{
    for (int i = 0; i < d - 1; ++i) {
        for (int j = i + 1; j < d; ++j) {
            if (!AsciiUpperLess(items[j]->name, items[i]->name) || items[i]->IsParent())
                continue;
            std::swap(*items[i], *items[j]);
            if (restoreIndex == i + 1)
                restoreIndex = j + 1;
            else if (restoreIndex == j + 1)
                restoreIndex = i + 1;
        }
    }
}

// Selects the directory just left when one is to be restored; a name that
// is no longer listed selects the first entry.
void ListingModel::RestoreSelection()
{
    if (!restoreSelection) {
        host_.SelectGridRow(0);
        return;
    }
    restoreSelection = false;
    current = restoreIndex >= 1 && restoreIndex <= count ? restoreIndex - 1 : 0;
    host_.SelectGridRow(current);
}
