// Opening files: what Enter does with a file, "Otvoriť pomocou…" and
// "Vlastnosti" on the marked objects or the current one.
#include "app/fileopening.h"
#include "app/forma.h"
#include "app/maincommands.h"
#include "fileops/propertieswindow.h"

void MainCommands::OpenFile(const std::string &path, const std::string &directory)
{
    opening_->Open(path, directory);
}

// Nothing at the drive level nor for "..".
std::vector<std::string> MainCommands::ActedOnPaths() const
{
    ViewTargets view = FileTargets();
    std::vector<std::string> paths;
    for (int index : view.Targets())
        if (view.HasEntry(index) && MayActOn(view.directory, view.entries[size_t(index)].name))
            paths.push_back(view.directory + view.entries[size_t(index)].name);
    return paths;
}

void MainCommands::OpenWithChosenProgram() { opening_->OpenWith(ActedOnPaths()); }

// One properties window at a time, modeless; a new one replaces it.
void MainCommands::ShowProperties()
{
    std::vector<std::string> paths = ActedOnPaths();
    if (paths.empty())
        return;
    properties_.reset();
    properties_ = std::make_unique<PropertiesWindow>(std::move(paths), &form_);
    properties_->show();
}
