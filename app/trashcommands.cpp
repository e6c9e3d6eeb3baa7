// The move to the trash (plain Delete) and its undo (Ctrl+Z).
#include "app/maincommands.h"

#include "app/forma.h"
#include "app/operation.h"

#include "app/texts.h"
#include "fileops/trashcommand.h"
#include "platform/dialogframe.h"
#include "platform/displaytext.h"
#include "platform/networkmounts.h"
#include "platform/networkplaces.h"

#include <QMessageBox>
#include <QPushButton>

namespace {

// A network place without a trash: the desktop's answer, deleting for good
// with F8 once the user chooses it.
bool ChoosesDeleteWithoutTrash(QWidget *parent, const std::string &directory)
{
    QMessageBox box(QMessageBox::Warning, AppText::tr("Chyba koša"),
                    AppText::tr("Sieťové miesto %1 nemá kôš: objekty sa z neho dajú len natrvalo zmazať (F8).")
                        .arg(DisplayText(platform::PathAsKnown(directory))),
                    QMessageBox::Cancel, parent);
    box.setTextFormat(Qt::PlainText);
    QPushButton *remove = box.addButton(AppText::tr("Zmazať natrvalo (F8)"), QMessageBox::DestructiveRole);
    FrameMessageBox(box);
    box.exec();
    return box.clickedButton() == remove;
}

}  // namespace

void MainCommands::MoveToTrash()
{
    Navigator &nav = form_.Nav();
    const std::string &directory = nav.Drives().viewPath[size_t(nav.ActiveView())];
    if (nav.Depth() > 0 && !platform::PlaceHasTrash(directory)) {
        if (ChoosesDeleteWithoutTrash(&form_, directory))
            DeleteObjects();
        return;
    }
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
