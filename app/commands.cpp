// Commands that belong to no other feature (layout, log window, file panel,
// sky) and the availability of every command, which follows the navigator.
#include "app/forma.h"

#include "fileops/trashcommand.h"
#include "panel/fmmanazer.h"
#include "view3d/sceneview.h"

#include <QAction>
#include <QListView>

namespace {

void SetEnabled(std::initializer_list<QAction *> actions, bool enabled)
{
    for (QAction *action : actions)
        action->setEnabled(enabled);
}

}  // namespace

void TForma::ShowMatrixLayout()
{
    actions_.matrixLayoutAction->setChecked(true);
    actions_.matrixLayoutButton->setChecked(true);
    View().SetMatrixLayout(true);
    UpdateArrowButtons();
}

void TForma::ShowPlanetaryLayout()
{
    actions_.planetaryLayoutAction->setChecked(true);
    actions_.planetaryLayoutButton->setChecked(true);
    View().SetMatrixLayout(false);
    UpdateArrowButtons();
}

void TForma::ToggleLogWindow()
{
    actions_.logWindowAction->setChecked(!actions_.logWindowAction->isChecked());
    logView_->setVisible(actions_.logWindowAction->isChecked());
    View().SetCameraKeysEnabled(logView_->isHidden());
    ArrangeControls();
    if (actions_.logWindowAction->isChecked()) {
        ShowNewLogLines();
        logView_->setFocus();
    }
    RecomputeViewport();
}

void TForma::ToggleFilePanel()
{
    if (actions_.filePanelAction->isChecked())
        filePanel_->hide();
    else if (Nav().Depth() > 0)
        filePanel_->show();
}

// The directory commands need a directory; attributes, delete, the move to
// the trash and the clipboard's copy and cut need a marked entry or a
// current one other than ".."; paste needs a directory, the trash's undo a
// move to undo; copy needs both views in a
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
    SetEnabled({actions_.markGroupAction, actions_.markGroupButton, actions_.unmarkGroupAction,
                actions_.unmarkGroupButton, actions_.invertGroupAction, actions_.invertGroupButton,
                actions_.makeDirectoryAction, actions_.makeDirectoryButton, actions_.sortByNameButton,
                actions_.sortByExtensionButton, actions_.sortByTimeButton, actions_.sortBySizeButton,
                actions_.backButton, actions_.driveLevelButton, actions_.filePanelAction},
               inDirectory);
    SetEnabled({actions_.attributesAction, actions_.attributesButton, actions_.deleteAction, actions_.deleteButton,
                actions_.trashAction, actions_.clipboardCopyAction, actions_.clipboardCutAction},
               inDirectory && (marked || !parentCurrent));
    SetEnabled({actions_.pasteAction}, inDirectory);
    SetEnabled({actions_.undoTrashAction}, trash_->CanUndo());
    SetEnabled({actions_.copyAction, actions_.copyButton}, bothViewsListed);
    SetEnabled({actions_.moveAction, actions_.moveButton},
               bothViewsListed || (inDirectory && !marked && !parentCurrent));
}
