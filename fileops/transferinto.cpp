#include "fileops/transferinto.h"

#include "fileops/copyormove.h"
#include "fileops/location.h"

#include <algorithm>

namespace {

const char *const PasteCaption = "Vloženie objektov";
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
    report.Message("Vložiť sa dajú len súbory tohto počítača (adresy file:). Nevložené: " + list, PasteCaption);
    report.Log("Nevložené, nie sú súbormi tohto počítača: " + list);
}

}  // namespace

void PasteInto(const std::string &directory, const IncomingObjects &objects, OperationReport &report)
{
    if (!objects.refused.empty())
        ReportRefused(objects.refused, report);
    if (objects.paths.empty()) {
        if (objects.refused.empty())
            report.Message("Schránka neobsahuje žiadne súbory.", PasteCaption);
        return;
    }
    if (directory.empty() || directory.front() != '/') {
        report.Message("Objekty sa dajú vložiť len do adresára.", PasteCaption);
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
