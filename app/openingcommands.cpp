// Opening files: what Enter does with a file, and "Otvoriť pomocou…" on the
// marked files or the current one.
#include "app/fileopening.h"
#include "app/maincommands.h"

void MainCommands::OpenFile(const std::string &path, const std::string &directory)
{
    opening_->Open(path, directory);
}

// Nothing at the drive level nor for "..".
void MainCommands::OpenWithChosenProgram()
{
    ViewTargets view = FileTargets();
    std::vector<std::string> files;
    for (int index : view.Targets())
        if (view.HasEntry(index) && MayActOn(view.directory, view.entries[size_t(index)].name))
            files.push_back(view.directory + view.entries[size_t(index)].name);
    opening_->OpenWith(files);
}
