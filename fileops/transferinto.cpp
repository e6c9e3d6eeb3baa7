#include "fileops/transferinto.h"

#include "fileops/copyormove.h"
#include "fileops/failurereason.h"
#include "fileops/location.h"
#include "fileops/texts.h"

#include <algorithm>
#include <optional>

namespace {

std::string PasteCaption() { return FileOpsText::tr("Vloženie objektov").toStdString(); }
constexpr size_t MostShownRefusal = 200;
// A paste may carry any number of entries; the box and the log name the
// first few and count the rest, so that neither grows with the paste.
constexpr size_t MostListedRefusals = 10;

// A refused entry as the message shows it: its first line, cut short.
std::string Shown(const std::string &entry)
{
    std::string line = entry.substr(0, entry.find('\n'));
    return line.size() > MostShownRefusal ? line.substr(0, MostShownRefusal) + "…" : line;
}

void ReportRefused(const std::vector<std::string> &refused, OperationReport &report)
{
    std::string list;
    const size_t listed = std::min(refused.size(), MostListedRefusals);
    for (size_t i = 0; i < listed; ++i)
        list += (i == 0 ? "" : ", ") + Shown(refused[i]);
    if (refused.size() > listed)
        list += FileOpsText::tr(" … a %1 ďalších").arg(refused.size() - listed).toStdString();
    report.Message(FileOpsText::tr("Vložiť sa dajú len súbory tohto počítača (adresy file:). Nevložené: ").toStdString() +
                       list,
                   PasteCaption());
    report.Log(FileOpsText::tr("Nevložené, nie sú súbormi tohto počítača: ").toStdString() + list);
}

// The user's answers for objects whose names exist, an answer for all kept
// for the rest of its kind (files, directories).
class PasteConflicts {
public:
    PasteConflicts(OperationReport &report, const platform::TrashPlaces &places) : report_(report), places_(places) {}

    ConflictOutcome operator()(const WalkObject &, const WalkObject &target, bool directories)
    {
        std::optional<ConflictAnswer> &kept = directories ? forDirectories_ : forFiles_;
        ConflictAnswer answer = kept ? *kept : report_.AskConflict(target.path, directories);
        if (answer.forAll)
            kept = answer;
        switch (answer.choice) {
        case ConflictChoice::KeepBoth:
            return {ConflictOutcome::Rename, FreeNameBeside(target.dirFd, target.name), 0};
        case ConflictChoice::Replace:
            return Replace(target);
        case ConflictChoice::Merge:
            return {ConflictOutcome::Merge, "", 0};
        case ConflictChoice::Cancel:
            return {ConflictOutcome::Cancel, "", 0};
        case ConflictChoice::Skip:
            break;
        }
        return {ConflictOutcome::Skip, "", 0};
    }

private:
    // The object there goes to the trash first, so that it can be had back.
    ConflictOutcome Replace(const WalkObject &target)
    {
        report_.Log(FileOpsText::tr("Do koša bude presunutý : ").toStdString() + target.path);
        SplitPath split = SplitAtLastSeparator(target.path);
        platform::TrashOutcome trashed = platform::MoveToTrash(split.directory, split.name, places_);
        if (trashed.error == 0)
            return {ConflictOutcome::Proceed, "", 0};
        report_.Log(WithReason(FileOpsText::tr("Nepodarilo sa presunúť do koša : ").toStdString() + target.path,
                               trashed.error));
        return {ConflictOutcome::Fail, "", trashed.error};
    }

    OperationReport &report_;
    const platform::TrashPlaces &places_;
    std::optional<ConflictAnswer> forFiles_, forDirectories_;
};

// One box for a paste that did not do everything.
void ReportFailures(const TransferSummary &summary, OperationReport &report)
{
    std::string text = FileOpsText::tr("Nepodarilo sa vložiť %1 z %2 objektov.")
                           .arg(summary.failed)
                           .arg(summary.objects)
                           .toStdString();
    for (const std::string &line : summary.firstFailures)
        text += "\n" + line;
    report.Message(text, PasteCaption());
}

}  // namespace

PasteOutcome PasteInto(const std::string &directory, const IncomingObjects &objects, OperationReport &report,
                       const platform::TrashPlaces &places)
{
    PasteOutcome outcome;
    outcome.tried = true;
    if (!objects.refused.empty())
        ReportRefused(objects.refused, report);
    if (objects.paths.empty()) {
        if (objects.refused.empty())
            report.Message(FileOpsText::tr("Schránka neobsahuje žiadne súbory.").toStdString(), PasteCaption());
        return outcome;
    }
    if (directory.empty() || directory.front() != '/') {
        report.Message(FileOpsText::tr("Objekty sa dajú vložiť len do adresára.").toStdString(), PasteCaption());
        return outcome;
    }
    bool copy = !objects.move;
    report.Log(TransferStartLine(copy));
    Transfers transfers;
    for (const std::string &path : objects.paths)
        transfers.emplace_back(path, directory + SplitAtLastSeparator(path).name);
    TransferSummary summary = RunTransfers(copy, transfers, report, PasteConflicts(report, places));
    report.Log(TransferEndLine(copy));
    if (summary.failed > 0)
        ReportFailures(summary, report);
    outcome.transferred = summary.done > 0;
    return outcome;
}

PasteOutcome DropInto(const std::string &directory, IncomingObjects objects, OperationReport &report,
                      const platform::TrashPlaces &places)
{
    std::erase_if(objects.paths,
                  [&](const std::string &path) { return SplitAtLastSeparator(path).directory == directory; });
    if (objects.paths.empty() && objects.refused.empty())
        return {};
    return PasteInto(directory, objects, report, places);
}
