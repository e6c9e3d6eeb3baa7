// The move to the trash (plain Delete) and its undo (Ctrl+Z).
#include "app/forma.h"
#include "app/operation.h"

#include "fileops/trashcommand.h"

void TForma::MoveToTrash()
{
    Operation operation(*this, *input_);
    trash_->MoveToTrash(FileTargets(), operation);
    Nav().ReReadView();
}

void TForma::UndoTrashMove()
{
    Operation operation(*this, *input_);
    trash_->Undo(operation);
    if (Nav().Depth() > 0)
        Nav().ReReadViewKeepingSelection();
    UpdateCommandAvailability();
}
