// The layout of the navigator's entries and drives, run with the scene's
// settings at the moment of the call. Objects given new places fly there:
// the frame loop wakes.
#include "view3d/sceneview.h"

#include "view3d/layout.h"

#include <algorithm>

LayoutSettings SceneView::Layout() const
{
    LayoutSettings settings = layout_;
    settings.depth = navigator_.Depth();
    return settings;
}

void SceneView::SetMatrixLayout(bool matrix)
{
    layout_.matrixLayout = matrix;
    LayoutDrives(false);
    LayoutEntries(Arrival::Glide);
}

void SceneView::LayoutEntries(Arrival arrival)
{
    const ListingModel &listing = navigator_.Listing();
    const size_t count = size_t(std::max(listing.count, 0));
    LayoutEntryPositions(Layout(), std::span(listing.items.data(), count), std::span(places_.entries.data(), count),
                         arrival != Arrival::Glide, viewAnchor_[size_t(navigator_.ActiveView())]);
    if (arrival == Arrival::FromAnchorCurrentInPlace && listing.HasCurrent()) {
        EntryPlace &current = places_.entries[size_t(listing.current)];
        current.drawPos = current.layoutPos;
    }
    RequestFrame();
}

void SceneView::LayoutDrives(bool resetDrawn)
{
    const int n = std::clamp(navigator_.Drives().driveCount, 0, DriveCapacity);
    LayoutDrivePositions(Layout(), std::span(places_.drives.layoutPos.data(), size_t(n)),
                         std::span(places_.drives.drawPos.data(), size_t(n)), resetDrawn);
    RequestFrame();
}
