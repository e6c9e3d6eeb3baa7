#include "fileops/transferinto.h"

#include "fileops/copyormove.h"
#include "fileops/location.h"
#include "fileops/texts.h"

#include <algorithm>

namespace {

std::string PasteCaption() { return FileOpsText::tr("Vloženie objektov").toStdString(); }
constexpr size_t MostShownRefusal = 200;

// A refused entry as the message shows it: its first line, cut short.
std::string Shown(const std::string &entry)
{
    std::string line = entry.substr(0, entry.find('\n'));
    return line.size() > MostShownRefusal ? line.substr(0, MostShownRefusal) + "…" : line;
}

void ReportRefused(const std::vector<std::string> &refused, OperationReport &report)
{
    std::string list;
    for (const std::string &entry : refused)
        list += (list.empty() ? "" : ", ") + Shown(entry);
    report.Message(FileOpsText::tr("Vložiť sa dajú len súbory tohto počítača (adresy file:). Nevložené: ").toStdString() +
                       list,
                   PasteCaption());
    report.Log(FileOpsText::tr("Nevložené, nie sú súbormi tohto počítača: ").toStdString() + list);
}

}  // namespace

void PasteInto(const std::string &directory, const IncomingObjects &objects, OperationReport &report)
{
    if (!objects.refused.empty())
        ReportRefused(objects.refused, report);
    if (objects.paths.empty()) {
        if (objects.refused.empty())
            report.Message(FileOpsText::tr("Schránka neobsahuje žiadne súbory.").toStdString(), PasteCaption());
        return;
    }
    if (directory.empty() || directory.front() != '/') {
        report.Message(FileOpsText::tr("Objekty sa dajú vložiť len do adresára.").toStdString(), PasteCaption());
        return;
    }
    bool copy = !objects.move;
    report.Log(TransferStartLine(copy));
    Transfers transfers;
    for (const std::string &path : objects.paths)
        transfers.emplace_back(path, directory + SplitAtLastSeparator(path).name);
    RunTransfers(copy, transfers, report);
    report.Log(TransferEndLine(copy));
}

bool DropInto(const std::string &directory, IncomingObjects objects, OperationReport &report)
{
    std::erase_if(objects.paths,
                  [&](const std::string &path) { return SplitAtLastSeparator(path).directory == directory; });
    if (objects.paths.empty() && objects.refused.empty())
        return false;
    PasteInto(directory, objects, report);
    return true;
}
