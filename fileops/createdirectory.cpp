#include "fileops/createdirectory.h"

#include "fileops/location.h"
#include "platform/fstree.h"

#include <fcntl.h>
#include <sys/stat.h>

namespace {

const std::string Caption = "Chyba vytvorenia";

// Followed as a link; an empty name is the opened directory itself.
bool IsExistingDirectory(const ParentOf &parent)
{
    struct stat status {};
    int flags = parent.name.empty() ? AT_EMPTY_PATH : 0;
    return parent.dir.Valid() && fstatat(parent.dir.Get(), parent.name.c_str(), &status, flags) == 0
           && S_ISDIR(status.st_mode);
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
    ParentOf parent = OpenParentOf(view.directory + typed);
    if (IsExistingDirectory(parent)) {
        report.Message("Adresár " + typed + " už existuje.", Caption);
        outcome.selectName = true;
        return outcome;
    }
    if (platform::CreateDirectoryAt(parent.dir.Get(), parent.name) != 0) {
        report.Message("Nebolo možné vytvoriť adresár " + typed, Caption);
        return outcome;
    }
    outcome.readAgain = true;
    outcome.selectName = true;
    return outcome;
}
