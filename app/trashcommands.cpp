// The move to the trash (plain Delete) and its undo (Ctrl+Z).
#include "app/maincommands.h"

#include "app/forma.h"
#include "app/operation.h"

#include "fileops/trashcommand.h"

void MainCommands::MoveToTrash()
{
    Operation operation(form_, *form_.input_);
    trash_->MoveToTrash(FileTargets(), operation);
    form_.Nav().ReReadView();
}

void MainCommands::UndoTrashMove()
{
    Operation operation(form_, *form_.input_);
    trash_->Undo(operation);
    if (form_.Nav().Depth() > 0)
        form_.Nav().ReReadViewKeepingSelection();
    UpdateCommandAvailability();
}
