// The file operations started from the menu and the bottom toolbar: each
// reads the current view, runs in the fileops layer with the windows as its
// report, and has the current view read again as the operations say.
#include "app/maincommands.h"

#include "app/forma.h"
#include "app/operation.h"

#include "fileops/copyormove.h"
#include "fileops/createdirectory.h"
#include "fileops/deletecommand.h"
#include "fileops/fmattr.h"
#include "fileops/fmdialog.h"
#include "fileops/windowreport.h"

ViewTargets MainCommands::FileTargets() const
{
    const Navigator &nav = form_.Nav();
    const DriveTable &drives = nav.Drives();
    ViewTargets view;
    ViewNumber active = drives.ActiveView();
    if (nav.Depth() > 0) {
        view.directory = drives.viewPath[size_t(active)];
        view.otherDirectory = drives.viewPath[size_t(OtherView(active))];
    }
    const ListingModel &listing = nav.Listing();
    for (int i = 0; i < listing.count; ++i) {
        const DirEntry &entry = *listing.items[size_t(i)];
        view.entries.push_back({entry.name, entry.attr, entry.marked});
    }
    view.current = nav.CurrentIndex();
    view.markedCount = nav.MarkedCount();
    return view;
}

void MainCommands::CopyObjects()
{
    Operation operation(form_, *form_.input_);
    CopyOrMove(true, FileTargets(), operation, operation);
    form_.Nav().ReReadView();
}

void MainCommands::MoveObjects()
{
    Operation operation(form_, *form_.input_);
    CopyOrMove(false, FileTargets(), operation, operation);
    form_.Nav().ReReadView();
}

void MainCommands::DeleteObjects()
{
    Operation operation(form_, *form_.input_);
    if (DeleteTargets(FileTargets(), operation))
        form_.Nav().ReReadView();
}

void MainCommands::MakeDirectory()
{
    Operation operation(form_, *form_.input_);
    CreateDirectoryOutcome outcome = CreateDirectoryIn(FileTargets(), operation, operation);
    if (outcome.readAgain)
        form_.Nav().ReReadView();
    if (!outcome.selectName)
        return;
    const ListingModel &listing = form_.Nav().Listing();
    for (int i = 0; i < listing.count; ++i)
        if (listing.items[size_t(i)]->name == outcome.typed)
            form_.Nav().SelectEntry(i);
}

void MainCommands::OpenAttributeDialog()
{
    form_.attributes_->apply = [this](const std::array<BoxState, 4> &states) { ApplyAttributes(states); };
    form_.attributes_->Open(OpenAttributeBoxes(FileTargets()));
}

// The dialog is modeless: OK applies to the targets of this moment, and
// does nothing once the view has gone to the drive level.
void MainCommands::ApplyAttributes(const std::array<BoxState, 4> &states)
{
    if (form_.Nav().Depth() == 0)
        return;
    WindowReport report(&form_, [this](const QString &line) { form_.Log(line); }, *form_.input_);
    for (const auto &[index, attr] : ChangeAttributes(FileTargets(), states, report))
        form_.Nav().SetAttributes(index, attr);
}
