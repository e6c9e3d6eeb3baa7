#include "fileops/trashcommand.h"

#include "fileops/texts.h"

#include <utility>

namespace {

std::string TrashCaption() { return FileOpsText::tr("Chyba koša").toStdString(); }

// Why an object did not come back, as the user is told.
std::string RestoreProblem(platform::RestoreResult result)
{
    switch (result) {
    case platform::RestoreResult::PlaceTaken:
        return FileOpsText::tr("na jeho mieste je už iný objekt").toStdString();
    case platform::RestoreResult::NotInTrash:
        return FileOpsText::tr("v koši už nie je").toStdString();
    case platform::RestoreResult::DirectoryReplaced:
        return FileOpsText::tr("jeho adresár bol medzitým nahradený iným objektom").toStdString();
    default:
        return FileOpsText::tr("jeho pôvodné miesto nie je prístupné").toStdString();
    }
}

}  // namespace

TrashCommand::TrashCommand(platform::TrashPlaces places) : places_(std::move(places)) {}

void TrashCommand::MoveToTrash(const ViewTargets &view, OperationReport &report)
{
    report.Log(FileOpsText::tr("Začiatok presunu do koša.").toStdString());
    std::vector<platform::TrashedObject> moved;
    for (int index : view.Targets()) {
        const std::string &name = view.entries[size_t(index)].name;
        if (!MayActOn(view.directory, name)) {
            report.Log(RefusalLine(name));
            continue;
        }
        const std::string path = view.directory + name;
        report.Log(FileOpsText::tr("Do koša bude presunutý : ").toStdString() + path);
        platform::TrashOutcome outcome = platform::MoveToTrash(view.directory, name, places_);
        if (outcome.error) {
            report.Message(FileOpsText::tr("Nebolo možné presunúť do koša ").toStdString() + path +
                               FileOpsText::tr(" - objekt zostáva na svojom mieste.").toStdString(),
                           TrashCaption());
            report.Log(FileOpsText::tr("Nepodarilo sa presunúť do koša : ").toStdString() + path);
        } else {
            moved.push_back(std::move(outcome.trashed));
        }
    }
    // A move that moved nothing leaves the one before it to undo.
    if (!moved.empty())
        lastMove_ = std::move(moved);
    report.Log(FileOpsText::tr("Koniec presunu do koša.").toStdString());
}

void TrashCommand::Undo(OperationReport &report)
{
    if (lastMove_.empty()) {
        report.Log(FileOpsText::tr("Nie je čo vrátiť z koša.").toStdString());
        return;
    }
    report.Log(FileOpsText::tr("Začiatok vrátenia z koša.").toStdString());
    for (const platform::TrashedObject &object : std::exchange(lastMove_, {})) {
        report.Log(FileOpsText::tr("Z koša bude vrátený : ").toStdString() + object.originalPath);
        platform::RestoreResult result = platform::RestoreFromTrash(object);
        if (result != platform::RestoreResult::Restored) {
            report.Message(FileOpsText::tr("Nebolo možné vrátiť z koša ").toStdString() + object.originalPath + " - " +
                               RestoreProblem(result) + ".",
                           TrashCaption());
            report.Log(FileOpsText::tr("Nepodarilo sa vrátiť z koša : ").toStdString() + object.originalPath);
        }
    }
    report.Log(FileOpsText::tr("Koniec vrátenia z koša.").toStdString());
}
