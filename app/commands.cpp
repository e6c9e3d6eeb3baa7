// Commands that belong to no other feature (layout, log window, file panel,
// sky) and the availability of every command on each idle turn.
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
}

void TForma::Pln1Click()
{
    Pln1->setChecked(true);
    matrixLayout = false;
    ToolButton8->setChecked(true);
    LayoutDrives(false);
    LayoutEntries(false);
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

void TForma::UpdateCommandAvailability()
{
    const auto directoryGroup = {Zmenaatribtov1, ToolButton19, Pr1, ToolButton29, Odobrazoskupiny1, ToolButton30,
                                 Invertujskupinu1, ToolButton31, Kopruj2, ToolButton1, Premiestni1, ToolButton2,
                                 Vytvoradresr1, ToolButton3, Zmaz1, ToolButton4, ToolButton6, ToolButton33,
                                 ToolButton34, ToolButton35, ObjBack, ObjRoot, Sborovpanel1};
    // ObjBack remembers which way the group was switched last, so the group
    // changes only on the way into and out of the drive level.
    const Navigator &nav = Nav();
    const int depth = nav.Depth();
    if (depth > 0 && !ObjBack->isEnabled())
        SetEnabled(directoryGroup, true);
    if (depth == 0 && ObjBack->isEnabled())
        SetEnabled(directoryGroup, false);

    bool parentCurrent = nav.ParentCurrent();
    if (parentCurrent && Zmenaatribtov1->isEnabled())
        SetEnabled({Zmenaatribtov1, ToolButton19, Zmaz1, ToolButton4}, false);

    const DriveTable &drives = nav.Drives();
    bool bothViewsListed = !drives.viewPath[0].empty() && !drives.viewPath[1].empty();
    SetEnabled({Kopruj2, ToolButton1, Premiestni1, ToolButton2}, bothViewsListed);
    if (!bothViewsListed && nav.MarkedCount() == 0 && depth > 0 && !parentCurrent)
        SetEnabled({Premiestni1, ToolButton2}, true);

    if (depth > 0 && (nav.MarkedCount() > 0 || (!parentCurrent && !Zmenaatribtov1->isEnabled())))
        SetEnabled({Zmenaatribtov1, ToolButton19, Zmaz1, ToolButton4}, true);
}
