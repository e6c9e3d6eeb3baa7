// The two views: switching between them, re-reading the current one, and
// the re-read after a return to the application that keeps the selection.
#include "app/forma.h"
#include "model/trail.h"
#include "panel/fmmanazer.h"
#include "view3d/cursor.h"

#include <QAction>
#include <QColor>
#include <QComboBox>
#include <QLabel>

bool reloadDone = true;

namespace {

struct ViewControls {
    QAction *menuItem;
    QAction *button;
    QColor pathPanelColour;
};

ViewControls ControlsOf(TForma &form, int view)
{
    if (view == 0)
        return {form.Prvpohad1, form.ToolButton26, QColor(128, 0, 0)};
    return {form.Druhpohad1, form.ToolButton27, QColor(0, 128, 0)};
}

void ColourPathPanel(QLabel &panel, const QColor &colour)
{
    panel.setStyleSheet(QStringLiteral("background-color: rgb(%1, %2, %3); color: white; font-weight: bold;")
                            .arg(colour.red())
                            .arg(colour.green())
                            .arg(colour.blue()));
}

// Reads the view's directory on the drive it was read on last.
void ReadViewDirectory(TFmManazer &manazer, int view)
{
    DriveTable &drives = *manazer.drives;
    int drive = drives.viewPathDrive[size_t(view)];
    manazer.Drive->setCurrentIndex(drive);
    drives.path[size_t(drive)] = drives.viewPath[size_t(view)];
    manazer.ReadDirectory(drives.viewPath[size_t(view)]);
    manazer.SetCurrentRow(0);
}

// With auto-move the camera starts from a fixed point of overview, else
// just beside and in front of the object the view was at.
void PlaceCamera(TForma &form, int view)
{
    if (form.Automatickpohyb1->isChecked())
        form.cameraPos = {25, 25, 50};
    else
        form.cameraPos = form.viewAnchor[size_t(view)] + Vec3{2, 2, form.levelGap};
}

void SwitchToView(TForma &form, TFmManazer &manazer, int view)
{
    DriveTable &drives = *manazer.drives;
    ViewControls controls = ControlsOf(form, view);
    if (drives.ActiveView() != view) {
        ColourPathPanel(*form.Panel1, controls.pathPanelColour);
        drives.firstActive = view == 0;
        const std::string &path = drives.viewPath[size_t(view)];
        std::string root = path.empty() ? std::string() : drives.root[size_t(drives.viewPathDrive[size_t(view)])];
        form.depth = BuildTrail(manazer.trail, root, path, {form.matrixLayout, form.levelGap});
        drives.currentDrive = drives.viewDrive[size_t(view)];
        form.Panel1->setText(QStringLiteral(" Výber disku"));
        if (form.depth != 0)
            ReadViewDirectory(manazer, view);
        else if (manazer.isVisible())
            manazer.hide();
        PlaceCamera(form, view);
        manazer.LayoutEntries(true);
    }
    controls.menuItem->setChecked(true);
    controls.button->setChecked(true);
}

}  // namespace

void TForma::SwitchToFirstView() { SwitchToView(*this, *FmManazer, 0); }
void TForma::SwitchToSecondView() { SwitchToView(*this, *FmManazer, 1); }

// The current view is switched to as if it were the other one, so its
// directory is read again from the first entry.
void TForma::Znovunataj1Click()
{
    DriveTable &drives = *FmManazer->drives;
    bool firstWasActive = drives.firstActive;
    drives.firstActive = !firstWasActive;
    if (firstWasActive)
        SwitchToFirstView();
    else
        SwitchToSecondView();
}

void TForma::ReloadView()
{
    TFmManazer &manazer = *FmManazer;
    std::string selectedName;
    bool remembered = false;
    int row = manazer.GridRow();
    if (row >= 0 && row < manazer.count) {
        selectedName = manazer.items[size_t(row)]->name;
        remembered = true;
    }
    reloadDone = true;
    SetFormCursor(*this, Qt::WaitCursor);
    Znovunataj1Click();
    if (remembered) {
        for (int i = 0; i < manazer.count; ++i) {
            if (manazer.items[size_t(i)]->name == selectedName)
                manazer.SetCurrentRow(i);
        }
    }
    SetFormCursor(*this, Qt::PointingHandCursor);
}
