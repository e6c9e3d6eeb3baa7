// Commands that belong to no other feature (layout, log window, file panel,
// sky) and the availability of every command, which follows the navigator.
#include "app/forma.h"

#include "panel/fmmanazer.h"

#include <QAction>
#include <QListView>

namespace {

void SetEnabled(std::initializer_list<QAction *> actions, bool enabled)
{
    for (QAction *action : actions)
        action->setEnabled(enabled);
}

}  // namespace

void TForma::Strun1Click()
{
    Strun1->setChecked(true);
    matrixLayout = true;
    ToolButton7->setChecked(true);
    LayoutDrives(false);
    LayoutEntries(false);
    UpdateArrowButtons();
}

void TForma::Pln1Click()
{
    Pln1->setChecked(true);
    matrixLayout = false;
    ToolButton8->setChecked(true);
    LayoutDrives(false);
    LayoutEntries(false);
    UpdateArrowButtons();
}

void TForma::LogovacieoknoClick()
{
    Logovacieokno->setChecked(!Logovacieokno->isChecked());
    Log->setVisible(Logovacieokno->isChecked());
    ArrangeControls();
    if (Logovacieokno->isChecked())
        Log->setFocus();
    RecomputeViewport();
}

void TForma::Sborovpanel1Click()
{
    if (Sborovpanel1->isChecked())
        FmManazer->hide();
    else if (Nav().Depth() > 0)
        FmManazer->show();
}

void TForma::Pozadie1Click()
{
    Pozadie1->setChecked(!Pozadie1->isChecked());
}

// The directory commands need a directory; attributes and delete need a
// marked entry or a current one other than ".."; copy needs both views in a
// directory; move needs that too, or no mark and a current entry other
// than "..".
void TForma::UpdateCommandAvailability()
{
    const Navigator &nav = Nav();
    const bool inDirectory = nav.Depth() > 0;
    const bool parentCurrent = nav.ParentCurrent();
    const bool marked = nav.MarkedCount() > 0;
    const DriveTable &drives = nav.Drives();
    const bool bothViewsListed = !drives.viewPath[0].empty() && !drives.viewPath[1].empty();
    SetEnabled({Pr1, ToolButton29, Odobrazoskupiny1, ToolButton30, Invertujskupinu1, ToolButton31, Vytvoradresr1,
                ToolButton3, ToolButton6, ToolButton33, ToolButton34, ToolButton35, ObjBack, ObjRoot, Sborovpanel1},
               inDirectory);
    SetEnabled({Zmenaatribtov1, ToolButton19, Zmaz1, ToolButton4}, inDirectory && (marked || !parentCurrent));
    SetEnabled({Kopruj2, ToolButton1}, bothViewsListed);
    SetEnabled({Premiestni1, ToolButton2}, bothViewsListed || (inDirectory && !marked && !parentCurrent));
}
