// The four sort commands of the menu, the toolbar and the file panel's
// header cells.
#include "app/forma.h"
#include "model/sorting.h"
#include "panel/fmmanazer.h"

#include <QAction>

namespace {

// The objects glide to their new places; the current entry stays the
// record it was, in the listing and in the table.
void SortCommand(TForma &form, QAction *menuItem, QAction *button, int key)
{
    if (menuItem->isChecked())
        return;
    TFmManazer &manazer = *FmManazer;
    form.sortKey = key;
    SortFiles(manazer, manazer.dirCount, manazer.count - 1, key);
    menuItem->setChecked(true);
    button->setChecked(true);
    manazer.ResetSortHeaders();
    manazer.HighlightSortHeader(key);
    manazer.LayoutEntries(false);
    manazer.SetCurrentRow(manazer.current);
}

}  // namespace

void TForma::Meno1Click() { SortCommand(*this, Meno1, ToolButton6, SortByName); }
void TForma::Prpona1Click() { SortCommand(*this, Prpona1, ToolButton33, SortByExtension); }
void TForma::as1Click() { SortCommand(*this, as1, ToolButton34, SortByTime); }
void TForma::Vekos1Click() { SortCommand(*this, Vekos1, ToolButton35, SortBySize); }
