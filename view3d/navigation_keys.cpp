// Moving the selection with the keys and the double click, acting on the
// current object, and which arrow moves are possible.
#include "view3d/sceneinput.h"

#include "view3d/sceneview.h"

#include "view3d/keymap.h"
#include "view3d/selection_moves.h"

#include <optional>

namespace {

std::optional<Arrow> ArrowOf(uint16_t key)
{
    switch (key) {
    case VK_LEFT: return Arrow::Left;
    case VK_RIGHT: return Arrow::Right;
    case VK_UP: return Arrow::Up;
    case VK_DOWN: return Arrow::Down;
    default: return std::nullopt;
    }
}

bool IsLetterOrDigit(uint16_t key) { return (key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9'); }

// In the Matrix layout a camera that has gone behind the wall looks along
// +z, so left and right on the screen are the other way round.
void MirrorBehindWall(const SceneView &view, const Navigator &nav, uint16_t &key)
{
    if (!view.Layout().matrixLayout || !nav.HasCurrent() ||
        view.Places().entries[size_t(nav.CurrentIndex())].drawPos.z <= view.State().camera.view.eye.z)
        return;
    if (key == VK_LEFT)
        key = VK_RIGHT;
    else if (key == VK_RIGHT)
        key = VK_LEFT;
}

// Insert marks the current entry and steps on to the next one.
void MarkAndStepOn(Navigator &nav)
{
    nav.ToggleMark();
    int row = nav.CurrentIndex();
    nav.SelectEntry(row + 1 < nav.Listing().count ? row + 1 : row);
}

void KeyInDirectory(const SceneView &view, Navigator &nav, uint16_t &key)
{
    const ListingModel &listing = nav.Listing();
    if (IsLetterOrDigit(key)) {
        int found = LetterJump({listing.items.data(), size_t(listing.count)}, listing.current, char(key));
        if (found >= 0)
            nav.SelectEntry(found);
    }
    MirrorBehindWall(view, nav, key);
    if (std::optional<Arrow> arrow = ArrowOf(key)) {
        int moved = MoveInListing(*arrow, listing.current, listing.count, view.Layout().matrixLastColumn);
        if (moved != listing.current)
            nav.SelectEntry(moved);
    } else if (key == VK_INSERT) {
        MarkAndStepOn(nav);
    } else if (key == VK_BACK) {
        nav.GoBack();
    }
}

void KeyAtDriveLevel(const SceneView &view, Navigator &nav, uint16_t key)
{
    const DriveTable &drives = nav.Drives();
    if (std::optional<Arrow> arrow = ArrowOf(key))
        nav.SelectDrive(MoveAmongDrives(*arrow, drives.currentDrive, drives.driveCount, view.Layout().matrixLayout));
}

}  // namespace

// Keys with Ctrl drive the camera and are left to it.
void SceneInput::KeyDown(uint16_t &key, ShiftState shift)
{
    bool ctrl = shift & ShiftCtrl;
    if (key == VK_RETURN && !ctrl)
        ActOnCurrentObject();
    if (ctrl)
        return;
    if (navigator_.Depth() > 0)
        KeyInDirectory(view_, navigator_, key);
    else
        KeyAtDriveLevel(view_, navigator_, key);
}

// The click of the double click has picked already: an entry inside a
// directory, a drive at the drive level is acted on; anything else (the
// background, a trail box, a connection line) is not.
void SceneInput::DoubleClick()
{
    const PointerState &pointer = scene_.pointer;
    const DrawnCounts &drawn = pointer.picked;
    int picked = pointer.pickedIndex, objects = drawn.drives + drawn.trail;
    if (navigator_.Depth() > 0 ? picked >= objects && picked < objects + drawn.entries
                               : picked >= 0 && picked < drawn.drives)
        ActOnCurrentObject();
}

// Inside a directory the current entry becomes the view's anchor first: the
// directory entered stands there on the trail.
void SceneInput::ActOnCurrentObject()
{
    if (navigator_.Depth() > 0 && navigator_.HasCurrent())
        viewAnchor_[size_t(navigator_.ActiveView())] = places_.entries[size_t(navigator_.CurrentIndex())].layoutPos;
    navigator_.ActOnCurrentObject();
    emit view_.objectActivated();
}

ArrowMoves SceneInput::AvailableMoves() const
{
    if (navigator_.Depth() > 0)
        return ListingMoves(navigator_.CurrentIndex(), navigator_.Listing().count, layout_.matrixLastColumn);
    const DriveTable &drives = navigator_.Drives();
    return DriveMoves(drives.currentDrive, drives.driveCount, layout_.matrixLayout);
}
