#include "fileops/deletecommand.h"

#include "fileops/deletetree.h"
#include "fileops/treetotals.h"
#include "platform/fstree.h"

bool DeleteTargets(const ViewTargets &view, OperationReport &report)
{
    if (!report.Confirm("Naozaj chcete zmazať zvolené súbory???", "Potvrdenie akcie"))
        return false;
    report.Log("Zaciatok akcie vymazanie.");
    platform::PrepareForTreeWalks();
    std::vector<std::string> paths;
    for (int index : view.Targets())
        if (MayActOn(view.directory, view.entries[size_t(index)].name))
            paths.push_back(view.directory + view.entries[size_t(index)].name);
    OperationProgress progress(report);
    progress.SetTotals(CountTrees(paths, false).files, 0);
    TreeDeleter deleter(report, progress);
    for (int index : view.Targets()) {
        if (progress.Stopped())
            break;
        const std::string &name = view.entries[size_t(index)].name;
        if (MayActOn(view.directory, name))
            deleter.DeleteTree(view.directory + name);
        else
            report.Log(RefusalLine(name));
    }
    if (progress.Stopped())
        report.Log("Akcia bola prerušená.");
    return true;
}
