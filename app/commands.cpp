// The command object, the commands that belong to no other feature
// (layout, log window, file panel, window size, exit) and the availability
// of every command, which follows the navigator.
#include "app/maincommands.h"

#include "app/fileopening.h"
#include "fileops/propertieswindow.h"
#include "app/forma.h"
#include "app/texts.h"
#include "fileops/trashcommand.h"
#include "panel/fmmanazer.h"
#include "platform/clipboardhandover.h"
#include "platform/dialogframe.h"
#include "view3d/sceneview.h"

#include <QAction>
#include <QListView>
#include <QMessageBox>

namespace {

void SetEnabled(std::initializer_list<QAction *> actions, bool enabled)
{
    for (QAction *action : actions)
        action->setEnabled(enabled);
}

}  // namespace

MainCommands::MainCommands(TForma &form)
    : form_(form), trash_(std::make_unique<TrashCommand>(platform::SystemTrashPlaces())),
      opening_(std::make_unique<FileOpening>(form, [&form](const QString &line) { form.Log(line); })),
      clipboard_(std::make_unique<platform::ClipboardHandover>())
{
}

MainCommands::~MainCommands() = default;

void MainCommands::ShowMatrixLayout()
{
    form_.Actions().matrixLayoutAction->setChecked(true);
    form_.Actions().matrixLayoutButton->setChecked(true);
    form_.View().SetMatrixLayout(true);
    form_.UpdateArrowButtons();
}

void MainCommands::ShowPlanetaryLayout()
{
    form_.Actions().planetaryLayoutAction->setChecked(true);
    form_.Actions().planetaryLayoutButton->setChecked(true);
    form_.View().SetMatrixLayout(false);
    form_.UpdateArrowButtons();
}

void MainCommands::ToggleLogWindow()
{
    form_.Actions().logWindowAction->setChecked(!form_.Actions().logWindowAction->isChecked());
    form_.logView_->setVisible(form_.Actions().logWindowAction->isChecked());
    form_.View().SetCameraKeysEnabled(form_.logView_->isHidden());
    form_.ArrangeControls();
    if (form_.Actions().logWindowAction->isChecked()) {
        form_.ShowNewLogLines();
        form_.logView_->setFocus();
    }
    form_.RecomputeViewport();
}

void MainCommands::ToggleFilePanel()
{
    if (form_.Actions().filePanelAction->isChecked())
        form_.filePanel_->hide();
    else if (form_.Nav().Depth() > 0)
        form_.filePanel_->show();
}

// The directory commands need a directory; attributes, delete, the move to
// the trash and the clipboard's copy and cut need a marked entry or a
// current one other than ".."; paste needs a directory, the trash's undo a
// move to undo; copy needs both views in a
// directory; move needs that too, or no mark and a current entry other
// than "..".
void MainCommands::UpdateCommandAvailability()
{
    const MainActions &a = form_.Actions();
    const Navigator &nav = form_.Nav();
    const bool inDirectory = nav.Depth() > 0;
    const bool parentCurrent = nav.ParentCurrent();
    const bool marked = nav.MarkedCount() > 0;
    const DriveTable &drives = nav.Drives();
    const bool bothViewsListed = !drives.viewPath[0].empty() && !drives.viewPath[1].empty();
    SetEnabled({a.markGroupAction, a.markGroupButton, a.unmarkGroupAction,
                a.unmarkGroupButton, a.invertGroupAction, a.invertGroupButton,
                a.makeDirectoryAction, a.makeDirectoryButton, a.sortByNameButton,
                a.sortByExtensionButton, a.sortByTimeButton, a.sortBySizeButton,
                a.backButton, a.driveLevelButton, a.filePanelAction},
               inDirectory);
    SetEnabled({a.openWithAction, a.propertiesAction, a.attributesAction, a.attributesButton, a.deleteAction, a.deleteButton,
                a.trashAction, a.clipboardCopyAction, a.clipboardCutAction},
               inDirectory && (marked || !parentCurrent));
    SetEnabled({a.pasteAction}, inDirectory);
    SetEnabled({a.undoTrashAction}, trash_->CanUndo());
    SetEnabled({a.copyAction, a.copyButton}, bothViewsListed);
    SetEnabled({a.moveAction, a.moveButton},
               bothViewsListed || (inDirectory && !marked && !parentCurrent));
}

void MainCommands::ResizeTo640x480() { form_.SetClientSize(640, 480); }
void MainCommands::ResizeTo1024x768() { form_.SetClientSize(1024, 768); }
void MainCommands::ResizeTo1600x1200() { form_.SetClientSize(1600, 1200); }
void MainCommands::ResizeTo1920x1050() { form_.SetClientSize(1920, 1050); }

void MainCommands::AskToExit()
{
    QMessageBox box(QMessageBox::Question, AppText::tr("Potvrdenie ukončenia"),
                    AppText::tr("Naozaj chcete program ukončiť?"), QMessageBox::Yes | QMessageBox::No, &form_);
    FrameMessageBox(box);
    if (box.exec() == QMessageBox::Yes)
        form_.close();
}
