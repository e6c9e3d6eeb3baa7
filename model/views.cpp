// The two views: switching between them, re-reading the current one, and
// the re-read after a return to the application that keeps the selection.
#include "app/forma.h"
#include "model/trail.h"
#include "panel/fmmanazer.h"
#include "view3d/cursor.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>

bool reloadDone = true;

namespace {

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
    if (drives.ActiveView() != view) {
        form.ColourPathPanel(view);
        drives.firstActive = view == 0;
        const std::string &path = drives.viewPath[size_t(view)];
        std::string root = path.empty() ? std::string() : drives.root[size_t(drives.viewPathDrive[size_t(view)])];
        form.depth = BuildTrail(manazer.trail, root, path, {form.matrixLayout, form.levelGap});
        drives.currentDrive = drives.viewDrive[size_t(view)];
        form.Panel1->setText(QLatin1Char(' ') + DriveChoice);
        if (form.depth != 0)
            ReadViewDirectory(manazer, view);
        else if (manazer.isVisible())
            manazer.hide();
        PlaceCamera(form, view);
        manazer.LayoutEntries(true);
    }
    (view == 0 ? form.Prvpohad1 : form.Druhpohad1)->setChecked(true);
    form.ViewButton(view)->setChecked(true);
}

}  // namespace

const QString DriveChoice = QStringLiteral("Výber disku");

void TForma::ShowLocation(int view, const QString &location)
{
    ViewButton(view)->setToolTip(location);
    Panel1->setText(QLatin1Char(' ') + location);
}

void TForma::ColourPathPanel(int view)
{
    const QString colour = view == 0 ? QStringLiteral("rgb(128, 0, 0)") : QStringLiteral("rgb(0, 128, 0)");
    Panel1->setStyleSheet(QStringLiteral("background-color: %1; color: white; font-weight: bold;").arg(colour));
}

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
