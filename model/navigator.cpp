// The navigator's state and the operations on the current entry: selecting,
// sorting, marking. Drives, moving through directories and the views have
// files of their own.
#include "model/navigator.h"

#include "model/marking.h"
#include "model/sorting.h"

Navigator::Navigator(NavigatorHost &host) : host_(host), listing_(static_cast<ListingHost &>(*this)) {}

Navigator::~Navigator() = default;

bool Navigator::ParentCurrent() const
{
    return depth_ > 0 && listing_.HasCurrent() && listing_.Current().IsParent();
}

void Navigator::SetDepth(int depth)
{
    depth_ = depth;
    emit depthChanged(depth);
}

void Navigator::SelectEntry(int index)
{
    listing_.current = index;
    emit currentChanged(index);
}

// The objects glide to their new places; the current entry stays the
// record it was.
void Navigator::SortListing(int key)
{
    if (key == sortKey_)
        return;
    sortKey_ = key;
    SortFiles(listing_, listing_.dirCount, listing_.count - 1, key);
    emit sortKeyChanged(key);
    host_.LayoutEntries(false);
    SelectEntry(listing_.current);
}

void Navigator::ToggleMark()
{
    ::ToggleMark(listing_, listing_.current);
    emit marksChanged();
}

void Navigator::MarkGroup()
{
    ::MarkGroup(listing_, drives_.markMask);
    emit marksChanged();
}

void Navigator::UnmarkGroup()
{
    ::UnmarkGroup(listing_, drives_.markMask);
    emit marksChanged();
}

void Navigator::InvertMarks()
{
    ::InvertMarks(listing_);
    emit marksChanged();
}
