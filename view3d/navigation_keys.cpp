// Moving the selection with the keys, the arrow buttons and the double
// click, and the arrow buttons' availability.
#include "app/forma.h"
#include "panel/fmmanazer.h"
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
void MirrorBehindWall(const TForma &form, const TFmManazer &manazer, uint16_t &key)
{
    if (!form.matrixLayout || !manazer.HasCurrent() || manazer.items[size_t(manazer.current)]->drawPos.z <= form.eye.z)
        return;
    if (key == VK_LEFT)
        key = VK_RIGHT;
    else if (key == VK_RIGHT)
        key = VK_LEFT;
}

// Insert marks the entry at the table's row and steps on to the next row.
void MarkAndStepOn(TFmManazer &manazer)
{
    manazer.ToggleMark();
    int row = manazer.GridRow();
    manazer.SetCurrentRow(row + 1 < manazer.count ? row + 1 : row);
}

void KeyInDirectory(TForma &form, TFmManazer &manazer, uint16_t &key)
{
    if (IsLetterOrDigit(key)) {
        int found = LetterJump({manazer.items.data(), size_t(manazer.count)}, manazer.current, char(key));
        if (found >= 0)
            manazer.SetCurrentRow(found);
    }
    MirrorBehindWall(form, manazer, key);
    if (std::optional<Arrow> arrow = ArrowOf(key)) {
        int moved = MoveInListing(*arrow, manazer.current, manazer.count, form.matrixLastColumn);
        if (moved != manazer.current)
            manazer.SetCurrentRow(moved);
    } else if (key == VK_INSERT) {
        MarkAndStepOn(manazer);
    } else if (key == VK_BACK) {
        form.ObjBackClick();
    }
}

void KeyAtDriveLevel(const TForma &form, DriveTable &drives, uint16_t key)
{
    if (std::optional<Arrow> arrow = ArrowOf(key))
        drives.currentDrive = MoveAmongDrives(*arrow, drives.currentDrive, drives.driveCount, form.matrixLayout);
}

void EnableArrows(TForma &form, const ArrowMoves &moves)
{
    form.ObjVlavo->setEnabled(moves.left);
    form.ObjVpravo->setEnabled(moves.right);
    form.ObjHore->setEnabled(moves.up);
    form.ObjDole->setEnabled(moves.down);
}

void PressKey(TForma &form, uint16_t key) { form.FormKeyDown(key, ShiftNone); }

}  // namespace

// Keys with Ctrl drive the camera and are left to it.
void TForma::FormKeyDown(uint16_t &key, ShiftState shift)
{
    bool ctrl = shift & ShiftCtrl;
    if (key == VK_RETURN && !ctrl)
        ObjUrobClick();
    if (ctrl)
        return;
    if (depth > 0)
        KeyInDirectory(*this, *FmManazer, key);
    else
        KeyAtDriveLevel(*this, *FmManazer->drives, key);
}

void TForma::ObjVlavoClick() { PressKey(*this, VK_LEFT); }
void TForma::ObjDoleClick() { PressKey(*this, VK_DOWN); }
void TForma::ObjHoreClick() { PressKey(*this, VK_UP); }
void TForma::ObjVpravoClick() { PressKey(*this, VK_RIGHT); }

// The click of the double click has picked already: an entry inside a
// directory, a drive at the drive level is acted on; anything else (the
// background, a trail box, a connection line) is not.
void TForma::FormDblClick()
{
    int objects = drawnDrives + drawnTrail;
    if (depth > 0 ? pickedIndex >= objects && pickedIndex < objects + drawnEntries
                  : pickedIndex >= 0 && pickedIndex < drawnDrives)
        ObjUrobClick();
}

void TForma::UpdateArrowButtons()
{
    if (depth > 0) {
        EnableArrows(*this, ListingMoves(FmManazer->current, FmManazer->count, matrixLastColumn));
    } else {
        const DriveTable &drives = *FmManazer->drives;
        EnableArrows(*this, DriveMoves(drives.currentDrive, drives.driveCount, matrixLayout));
    }
}
