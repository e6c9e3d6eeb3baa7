#include "fileops/trashcommand.h"

#include <utility>

namespace {

const char *const TrashCaption = "Chyba koša";

// Why an object did not come back, as the user is told.
std::string RestoreProblem(platform::RestoreResult result)
{
    switch (result) {
    case platform::RestoreResult::PlaceTaken:
        return "na jeho mieste je už iný objekt";
    case platform::RestoreResult::NotInTrash:
        return "v koši už nie je";
    default:
        return "jeho pôvodné miesto nie je prístupné";
    }
}

}  // namespace

TrashCommand::TrashCommand(platform::TrashPlaces places) : places_(std::move(places)) {}

void TrashCommand::MoveToTrash(const ViewTargets &view, OperationReport &report)
{
    report.Log("Začiatok presunu do koša.");
    std::vector<platform::TrashedObject> moved;
    for (int index : view.Targets()) {
        const std::string &name = view.entries[size_t(index)].name;
        if (!MayActOn(view.directory, name)) {
            report.Log(RefusalLine(name));
            continue;
        }
        const std::string path = view.directory + name;
        report.Log("Do koša bude presunutý : " + path);
        platform::TrashOutcome outcome = platform::MoveToTrash(view.directory, name, places_);
        if (outcome.error) {
            report.Message("Nebolo možné presunúť do koša " + path + " - objekt zostáva na svojom mieste.",
                           TrashCaption);
            report.Log("Nepodarilo sa presunúť do koša : " + path);
        } else {
            moved.push_back(std::move(outcome.trashed));
        }
    }
    // A move that moved nothing leaves the one before it to undo.
    if (!moved.empty())
        lastMove_ = std::move(moved);
    report.Log("Koniec presunu do koša.");
}

void TrashCommand::Undo(OperationReport &report)
{
    if (lastMove_.empty()) {
        report.Log("Nie je čo vrátiť z koša.");
        return;
    }
    report.Log("Začiatok vrátenia z koša.");
    for (const platform::TrashedObject &object : std::exchange(lastMove_, {})) {
        report.Log("Z koša bude vrátený : " + object.originalPath);
        platform::RestoreResult result = platform::RestoreFromTrash(object);
        if (result != platform::RestoreResult::Restored) {
            report.Message("Nebolo možné vrátiť z koša " + object.originalPath + " - " + RestoreProblem(result) + ".",
                           TrashCaption);
            report.Log("Nepodarilo sa vrátiť z koša : " + object.originalPath);
        }
    }
    report.Log("Koniec vrátenia z koša.");
}
