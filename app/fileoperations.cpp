// The file operations started from the menu and the bottom toolbar: each
// reads the current view, runs in the fileops layer with the windows as its
// report, and has the current view read again as the operations say.
#include "app/forma.h"
#include "app/operation.h"

#include "fileops/copyormove.h"
#include "fileops/createdirectory.h"
#include "fileops/deletecommand.h"
#include "fileops/fmattr.h"
#include "fileops/fmdialog.h"
#include "fileops/windowreport.h"

ViewTargets TForma::FileTargets() const
{
    const Navigator &nav = Nav();
    const DriveTable &drives = nav.Drives();
    ViewTargets view;
    int active = drives.ActiveView();
    if (nav.Depth() > 0) {
        view.directory = drives.viewPath[size_t(active)];
        view.otherDirectory = drives.viewPath[size_t(1 - active)];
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

void TForma::CopyObjects()
{
    Operation operation(*this, *input_);
    CopyOrMove(true, FileTargets(), operation, operation);
    Nav().ReReadView();
}

void TForma::MoveObjects()
{
    Operation operation(*this, *input_);
    CopyOrMove(false, FileTargets(), operation, operation);
    Nav().ReReadView();
}

void TForma::DeleteObjects()
{
    Operation operation(*this, *input_);
    if (DeleteTargets(FileTargets(), operation))
        Nav().ReReadView();
}

void TForma::MakeDirectory()
{
    Operation operation(*this, *input_);
    CreateDirectoryOutcome outcome = CreateDirectoryIn(FileTargets(), operation, operation);
    if (outcome.readAgain)
        Nav().ReReadView();
    if (!outcome.selectName)
        return;
    const ListingModel &listing = Nav().Listing();
    for (int i = 0; i < listing.count; ++i)
        if (listing.items[size_t(i)]->name == outcome.typed)
            Nav().SelectEntry(i);
}

void TForma::OpenAttributeDialog()
{
    attributes_->apply = [this](const std::array<BoxState, 4> &states) { ApplyAttributes(states); };
    attributes_->Open(OpenAttributeBoxes(FileTargets()));
}

// The dialog is modeless: OK applies to the targets of this moment, and
// does nothing once the view has gone to the drive level.
void TForma::ApplyAttributes(const std::array<BoxState, 4> &states)
{
    if (Nav().Depth() == 0)
        return;
    WindowReport report(this, [this](const QString &line) { Loguj(line); }, *input_);
    for (const auto &[index, attr] : ChangeAttributes(FileTargets(), states, report))
        Nav().SetAttributes(index, attr);
}
