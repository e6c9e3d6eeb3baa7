// The group marking commands: mark and unmark by the mask the selection
// dialog asks for, and invert every mark.
#include "app/forma.h"

#include "panel/selectiondialog.h"

// The dialog's answer is not looked at: after Zrušiť the mask of the last
// Ok is used again.
void TForma::MarkGroupByMask()
{
    selection_->exec();
    Nav().MarkGroup();
}

void TForma::UnmarkGroupByMask()
{
    selection_->exec();
    Nav().UnmarkGroup();
}

void TForma::InvertAllMarks() { Nav().InvertMarks(); }
