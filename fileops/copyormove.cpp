#include "fileops/copyormove.h"

#include "fileops/location.h"
#include "fileops/texts.h"
#include "fileops/treetotals.h"
#include "fileops/treetransfer.h"
#include "platform/fileattributes.h"
#include "platform/fstree.h"

#include <utility>
#include <vector>

namespace {

// The one object a typed target applies to: the one marked entry, or the
// current entry when nothing is marked; -1 with several marked.
int SingleObject(const ViewTargets &view)
{
    if (view.markedCount > 1)
        return -1;
    std::vector<int> targets = view.Targets();
    return targets.size() == 1 ? targets.front() : -1;
}

std::string OfferedTarget(const ViewTargets &view, int single)
{
    if (single < 0 || (view.entries[size_t(single)].attr & AttrDirectory))
        return view.otherDirectory;
    return view.otherDirectory + view.entries[size_t(single)].name;
}

}  // namespace

std::string SingleTarget(const std::string &typed, const std::string &sourceDirectory, const TargetEntry &object)
{
    SplitPath split = SplitAtLastSeparator(typed);
    if (split.directory.empty())
        return sourceDirectory + split.name;
    std::string anchored = typed.front() == '/' ? typed : sourceDirectory + typed;
    if ((object.attr & AttrDirectory) && split.name.empty())
        return anchored + object.name;
    return anchored;
}

namespace {

Transfers PlanTransfers(const ViewTargets &view, int single, const std::string &typed)
{
    Transfers transfers;
    for (int index : view.Targets()) {
        const TargetEntry &entry = view.entries[size_t(index)];
        std::string target = single >= 0 ? SingleTarget(typed, view.directory, entry) : view.otherDirectory + entry.name;
        if (MayActOn(view.directory, entry.name) && !target.empty() && target.front() == '/')
            transfers.emplace_back(view.directory + entry.name, target);
        else
            transfers.emplace_back("", entry.name);
    }
    return transfers;
}

}  // namespace

void SetTransferTotals(bool copy, const Transfers &transfers, OperationProgress &progress)
{
    if (!copy) {
        progress.SetObjectTotal(CountMoveObjects(transfers));
        return;
    }
    std::vector<std::string> sources;
    for (const auto &transfer : transfers)
        if (!transfer.first.empty())
            sources.push_back(transfer.first);
    TreeTotals totals = CountTrees(sources);
    progress.SetTotals(totals.files, totals.bytes);
}

TransferSummary RunTransfers(bool copy, const Transfers &transfers, OperationReport &report,
                             const ConflictResolver &resolver)
{
    TransferSummary summary;
    summary.objects = int64_t(transfers.size());
    platform::PrepareForTreeWalks();
    OperationProgress progress(report);
    SetTransferTotals(copy, transfers, progress);
    TreeTransfer transfer(report, progress);
    if (resolver)
        transfer.ResolveConflictsWith(resolver);
    for (const auto &[source, target] : transfers) {
        if (progress.Stopped())
            break;
        int64_t failures = transfer.Failures(), transferred = transfer.Transferred();
        if (source.empty())
            report.Log(RefusalLine(target));
        else if (copy)
            transfer.CopyTree(source, target);
        else
            transfer.MoveTree(source, target);
        summary.failed += source.empty() || transfer.Failures() > failures;
        summary.done += transfer.Transferred() > transferred;
    }
    if (progress.Stopped())
        report.Log(FileOpsText::tr("Akcia bola prerušená.").toStdString());
    summary.firstFailures = transfer.FirstFailures();
    return summary;
}

std::string TransferStartLine(bool copy)
{
    return copy ? FileOpsText::tr("Zaciatok kopirovania.").toStdString()
                : FileOpsText::tr("Zaciatok premenovania/presuvania.").toStdString();
}

std::string TransferEndLine(bool copy)
{
    return copy ? FileOpsText::tr("Koniec kopirovania.").toStdString()
                : FileOpsText::tr("Koniec presuvania/premenovania.").toStdString();
}

void CopyOrMove(bool copy, const ViewTargets &view, InputLine &input, OperationReport &report)
{
    report.Log(TransferStartLine(copy));
    const std::string label = copy ? FileOpsText::tr("Vyberte cieľ pre kopírovanie objektov ").toStdString()
                                   : FileOpsText::tr("Vyberte cieľ pre presuvanie/premenovanie objektov ")
                                         .toStdString();
    const std::string caption = copy ? FileOpsText::tr("Kopírovanie objektov").toStdString()
                                     : FileOpsText::tr("Presuvanie/premenovanie objektov").toStdString();
    int single = SingleObject(view);
    std::string text = OfferedTarget(view, single);
    if (input.Ask(label, caption, text))
        RunTransfers(copy, PlanTransfers(view, single, text), report);
    report.Log(TransferEndLine(copy));
}
