#include "fileops/createdirectory.h"

#include "fileops/location.h"
#include "platform/fstree.h"

#include <sys/stat.h>

namespace {

const std::string Caption = "Chyba vytvorenia";

bool IsExistingDirectory(const std::string &path)
{
    struct stat status {};
    return stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

}  // namespace

CreateDirectoryOutcome CreateDirectoryIn(const ViewTargets &view, InputLine &input, OperationReport &report)
{
    CreateDirectoryOutcome outcome;
    std::string typed;
    if (!input.Ask("Zadajte meno adresára pre vytvorenie", "Vytvorenie adresára", typed))
        return outcome;
    if (view.directory.empty() || view.directory.front() != '/') {
        report.Log(RefusalLine(typed));
        return outcome;
    }
    outcome.typed = typed;
    std::string path = view.directory + typed;
    if (IsExistingDirectory(path)) {
        report.Message("Adresár " + typed + " už existuje.", Caption);
        outcome.selectName = true;
        return outcome;
    }
    ParentOf parent = OpenParentOf(path);
    if (platform::CreateDirectoryAt(parent.dir.Get(), parent.name) != 0) {
        report.Message("Nebolo možné vytvoriť adresár " + typed, Caption);
        return outcome;
    }
    outcome.readAgain = true;
    outcome.selectName = true;
    return outcome;
}
