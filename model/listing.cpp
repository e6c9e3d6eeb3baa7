#include "model/listing.h"

#include "model/listingorder.h"
#include "model/readproblems.h"
#include "model/texts.h"

namespace {

// Translated when said, not when the program loads: the translation is
// installed only after that.
QString TruncatedLine()
{
    return ModelText::tr("Adresár má viac ako %1 položiek, ďalšie sa nezobrazia").arg(ListingCapacity);
}

}  // namespace

ListingModel::ListingModel(ListingHost &host) : host_(host) {}

ListingModel::~ListingModel()
{
    for (int i = 0; i < allocated; ++i)
        delete items[i];
}

bool ListingModel::ReadDirectory(const std::string &path)
{
    return ReadDirectory(path, platform::SearchDirectory(path, host_.WalkedDriveRoot(),
                                                         ListingChoice(host_.CurrentSortKey(), ListingCapacity)));
}

bool ListingModel::ReadDirectory(const std::string &path, const platform::DirectorySnapshot &snapshot)
{
    markedSize = totalSize = 0;
    markedCount = count = 0;
    restoreIndex_ = 0;
    bool filesRead = snapshot.status != platform::SearchStatus::NotReady;
    bool truncated = false;
    if (!filesRead) {
        // An empty listing keeps neither the directory count nor the table
        // rows of an earlier one.
        dirCount = 0;
    } else {
        ListingOrder order = OrderForListing(snapshot.entries, host_.CurrentSortKey(), ListingCapacity);
        truncated = order.truncated || snapshot.leftOut > 0;
        dirCount = ReadPass(snapshot, order.directories, 0);
        ReadPass(snapshot, order.files, dirCount);
    }
    host_.PathWalked(path);
    host_.EntriesReset(count);
    if (truncated)
        host_.Log(TruncatedLine());
    RestoreSelection();
    host_.Log(ModelText::tr("Vstup do adresára: ") + QString::fromStdString(path));
    for (const QString &line : ReadProblemLines(path, snapshot))
        host_.Log(line);
    if (filesRead)
        host_.DirectoryRead(path);
    return filesRead;
}

int ListingModel::ReadPass(const platform::DirectorySnapshot &snapshot, const std::vector<int> &picked, int base)
{
    int n = 0;
    for (int index : picked) {
        const platform::FoundEntry &found = snapshot.entries[size_t(index)];
        AddEntry(base + n + 1, found);
        ++n;
        if (restoreSelection_ && found.name == restoreName_)
            restoreIndex_ = base + n;
    }
    return n;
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
    ++count;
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
