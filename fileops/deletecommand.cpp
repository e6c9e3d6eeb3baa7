#include "fileops/deletecommand.h"

#include "fileops/deletetree.h"
#include "fileops/texts.h"
#include "fileops/treetotals.h"
#include "platform/fstree.h"

bool DeleteTargets(const ViewTargets &view, OperationReport &report)
{
    if (!report.Confirm(FileOpsText::tr("Naozaj chcete zmazať zvolené súbory???").toStdString(),
                        FileOpsText::tr("Potvrdenie akcie").toStdString()))
        return false;
    report.Log(FileOpsText::tr("Zaciatok akcie vymazanie.").toStdString());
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
        report.Log(FileOpsText::tr("Akcia bola prerušená.").toStdString());
    return true;
}
