// The layout of the navigator's entries and drives, run with the main
// window's settings at the moment of the call. Objects given new places fly
// there: the frame loop wakes.
#include "app/forma.h"
#include "view3d/layout.h"

#include <algorithm>

LayoutSettings LayoutSettingsOf(const TForma &form)
{
    return {form.matrixLayout, form.matrixLastColumn, form.matrixSpacing, form.levelGap, form.orbitBaseRadius,
            form.Nav().Depth()};
}

void TForma::LayoutEntries(bool fromAnchor)
{
    ListingModel &listing = Nav().Listing();
    LayoutEntryPositions(LayoutSettingsOf(*this), std::span(listing.items.data(), std::max(listing.count, 0)),
                         fromAnchor, viewAnchor[size_t(Nav().ActiveView())]);
    RequestFrame();
}

void TForma::LayoutDrives(bool resetDrawn)
{
    DriveTable &drives = Nav().Drives();
    int n = std::clamp(drives.driveCount, 0, DriveCapacity);
    LayoutDrivePositions(LayoutSettingsOf(*this), std::span(drives.layoutPos.data(), n),
                         std::span(drives.drawPos.data(), n), resetDrawn);
    RequestFrame();
}
