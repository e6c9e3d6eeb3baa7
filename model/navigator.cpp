// The navigator's state and the operations on the current entry: selecting,
// sorting, marking. Drives, moving through directories and the views have
// files of their own.
#include "model/navigator.h"

#include "model/marking.h"
#include "model/sorting.h"

#include <algorithm>
#include <numeric>

Navigator::Navigator(DriveSource driveSource)
    : driveSource_(std::move(driveSource)), listing_(static_cast<ListingHost &>(*this))
{
}

Navigator::~Navigator() = default;

bool Navigator::ParentCurrent() const
{
    return depth_ > 0 && listing_.HasCurrent() && listing_.Current().IsParent();
}

void Navigator::SetDepth(int depth)
{
    depth_ = depth;
    emit depthChanged(depth);
    emit stateChanged(StateAspect::Depth);
}

void Navigator::SelectEntry(int index)
{
    listing_.current = index;
    emit currentChanged(index);
    emit stateChanged(StateAspect::Current);
}

// The objects glide to their new places; the current entry stays the
// record it was.
void Navigator::SortListing(SortKey key)
{
    if (key == sortKey_)
        return;
    sortKey_ = key;
    std::vector<int> previousIndex(size_t(std::max(listing_.count, 0)));
    std::iota(previousIndex.begin(), previousIndex.end(), 0);
    SortFiles(listing_, listing_.dirCount, listing_.count - 1, key, previousIndex);
    emit entriesReordered(previousIndex);
    emit sortKeyChanged(key);
    emit layoutWanted(Arrival::Glide);
    SelectEntry(listing_.current);
}

void Navigator::ToggleMark()
{
    ::ToggleMark(listing_, listing_.current);
    emit marksChanged();
    emit stateChanged(StateAspect::Marks);
}

void Navigator::MarkGroup()
{
    ::MarkGroup(listing_, drives_.markMask);
    emit marksChanged();
    emit stateChanged(StateAspect::Marks);
}

void Navigator::UnmarkGroup()
{
    ::UnmarkGroup(listing_, drives_.markMask);
    emit marksChanged();
    emit stateChanged(StateAspect::Marks);
}

void Navigator::InvertMarks()
{
    ::InvertMarks(listing_);
    emit marksChanged();
    emit stateChanged(StateAspect::Marks);
}

void Navigator::SetMarkMask(const std::string &mask) { drives_.markMask = mask; }

void Navigator::SetAttributes(int index, uint32_t attr)
{
    if (index < 0 || index >= listing_.count)
        return;
    listing_.items[size_t(index)]->attr = attr;
    emit entryChanged(index);
    emit stateChanged(StateAspect::Entry);
}
