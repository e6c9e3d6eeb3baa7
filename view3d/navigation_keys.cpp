// Moving the selection with the keys, the arrow buttons and the double
// click, and the arrow buttons' availability.
#include "app/forma.h"
#include "view3d/keymap.h"
#include "view3d/selection_moves.h"

#include <QAction>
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
void MirrorBehindWall(const TForma &form, const Navigator &nav, uint16_t &key)
{
    if (!form.matrixLayout || !nav.HasCurrent() || nav.Current().drawPos.z <= form.scene.camera.view.eye.z)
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

void KeyInDirectory(TForma &form, Navigator &nav, uint16_t &key)
{
    const ListingModel &listing = nav.Listing();
    if (IsLetterOrDigit(key)) {
        int found = LetterJump({listing.items.data(), size_t(listing.count)}, listing.current, char(key));
        if (found >= 0)
            nav.SelectEntry(found);
    }
    MirrorBehindWall(form, nav, key);
    if (std::optional<Arrow> arrow = ArrowOf(key)) {
        int moved = MoveInListing(*arrow, listing.current, listing.count, form.matrixLastColumn);
        if (moved != listing.current)
            nav.SelectEntry(moved);
    } else if (key == VK_INSERT) {
        MarkAndStepOn(nav);
    } else if (key == VK_BACK) {
        nav.GoBack();
    }
}

void KeyAtDriveLevel(const TForma &form, Navigator &nav, uint16_t key)
{
    const DriveTable &drives = nav.Drives();
    if (std::optional<Arrow> arrow = ArrowOf(key))
        nav.SelectDrive(MoveAmongDrives(*arrow, drives.currentDrive, drives.driveCount, form.matrixLayout));
}

void EnableArrows(TForma &form, const ArrowMoves &moves)
{
    form.Actions().leftButton->setEnabled(moves.left);
    form.Actions().rightButton->setEnabled(moves.right);
    form.Actions().upButton->setEnabled(moves.up);
    form.Actions().downButton->setEnabled(moves.down);
}

void PressKey(TForma &form, uint16_t key) { form.FormKeyDown(key, ShiftNone); }

}  // namespace

// Keys with Ctrl drive the camera and are left to it.
void TForma::FormKeyDown(uint16_t &key, ShiftState shift)
{
    bool ctrl = shift & ShiftCtrl;
    if (key == VK_RETURN && !ctrl)
        ActOnCurrentObject();
    if (ctrl)
        return;
    if (Nav().Depth() > 0)
        KeyInDirectory(*this, Nav(), key);
    else
        KeyAtDriveLevel(*this, Nav(), key);
}

void TForma::MoveLeft() { PressKey(*this, VK_LEFT); }
void TForma::MoveDown() { PressKey(*this, VK_DOWN); }
void TForma::MoveUp() { PressKey(*this, VK_UP); }
void TForma::MoveRight() { PressKey(*this, VK_RIGHT); }

// The click of the double click has picked already: an entry inside a
// directory, a drive at the drive level is acted on; anything else (the
// background, a trail box, a connection line) is not.
void TForma::FormDblClick()
{
    const PointerState &pointer = scene.pointer;
    const DrawnCounts &drawn = pointer.picked;
    int picked = pointer.pickedIndex, objects = drawn.drives + drawn.trail;
    if (Nav().Depth() > 0 ? picked >= objects && picked < objects + drawn.entries
                          : picked >= 0 && picked < drawn.drives)
        ActOnCurrentObject();
}

void TForma::UpdateArrowButtons()
{
    if (Nav().Depth() > 0) {
        EnableArrows(*this, ListingMoves(Nav().CurrentIndex(), Nav().Listing().count, matrixLastColumn));
    } else {
        const DriveTable &drives = Nav().Drives();
        EnableArrows(*this, DriveMoves(drives.currentDrive, drives.driveCount, matrixLayout));
    }
}
