#include "fileops/createdirectory.h"

#include "fileops/location.h"
#include "fileops/texts.h"
#include "platform/fstree.h"

#include <fcntl.h>
#include <sys/stat.h>

namespace {

std::string Caption() { return FileOpsText::tr("Chyba vytvorenia").toStdString(); }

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
    if (!input.Ask(FileOpsText::tr("Zadajte meno adresára pre vytvorenie").toStdString(),
                   FileOpsText::tr("Vytvorenie adresára").toStdString(), typed))
        return outcome;
    if (view.directory.empty() || view.directory.front() != '/') {
        report.Log(RefusalLine(typed));
        return outcome;
    }
    outcome.typed = typed;
    ParentOf parent = OpenParentOf(view.directory + typed);
    if (IsExistingDirectory(parent)) {
        report.Message(FileOpsText::tr("Adresár ").toStdString() + typed + FileOpsText::tr(" už existuje.").toStdString(),
                       Caption());
        outcome.selectName = true;
        return outcome;
    }
    if (platform::CreateDirectoryAt(parent.dir.Get(), parent.name) != 0) {
        report.Message(FileOpsText::tr("Nebolo možné vytvoriť adresár ").toStdString() + typed, Caption());
        return outcome;
    }
    outcome.readAgain = true;
    outcome.selectName = true;
    return outcome;
}
