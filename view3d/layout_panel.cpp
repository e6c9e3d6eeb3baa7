// The layout operations of the file panel, run with the main window's
// settings at the moment of the call.
#include "app/forma.h"
#include "panel/fmmanazer.h"
#include "view3d/layout.h"

#include <algorithm>

LayoutSettings LayoutSettingsOf(const TForma &form)
{
    return {form.matrixLayout, form.matrixLastColumn, form.matrixSpacing, form.levelGap, form.orbitBaseRadius,
            form.depth};
}

void TFmManazer::LayoutEntries(bool fromAnchor)
{
    LayoutEntryPositions(LayoutSettingsOf(*Forma), std::span(items.data(), std::max(count, 0)), fromAnchor,
                         Forma->viewAnchor[drives->ActiveView()]);
}

void TFmManazer::LayoutDrives(bool resetDrawn)
{
    int n = std::clamp(drives->driveCount, 0, DriveCapacity);
    LayoutDrivePositions(LayoutSettingsOf(*Forma), std::span(drives->layoutPos.data(), n),
                         std::span(drives->drawPos.data(), n), resetDrawn);
}
