// The group marking commands: mark and unmark by the mask the selection
// dialog asks for, and invert every mark.
#include "app/maincommands.h"

#include "app/forma.h"

#include "panel/selectiondialog.h"

// The dialog's answer is not looked at: after Zrušiť the mask of the last
// Ok is used again.
void MainCommands::MarkGroupByMask()
{
    form_.selection_->exec();
    form_.Nav().MarkGroup();
}

void MainCommands::UnmarkGroupByMask()
{
    form_.selection_->exec();
    form_.Nav().UnmarkGroup();
}

void MainCommands::InvertAllMarks() { form_.Nav().InvertMarks(); }
