// Moving through the file system one level at a time: acting on the current
// object, entering and leaving directories, going back and to the drive
// level, and starting files.
#include "app/forma.h"
#include "model/trail.h"
#include "panel/fmmanazer.h"
#include "platform/launch.h"
#include "view3d/cursor.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>

namespace {

// The current directory of the drive the listing is walked on.
std::string &WalkedDrivePath(TFmManazer &manazer)
{
    return manazer.drives->path[size_t(manazer.Drive->currentIndex())];
}

bool DriveSelected(const TFmManazer &manazer)
{
    int drive = manazer.Drive->currentIndex();
    return drive >= 0 && drive < manazer.drives->driveCount;
}

// Leaves the directory through "..": the parent is read with the directory
// just left current, and that one stands at its place at once while the
// others fly out of the anchor.
void LeaveDirectory(TForma &form, TFmManazer &manazer)
{
    std::string &path = WalkedDrivePath(manazer);
    std::string parent = path.substr(0, path.size() - 1);
    size_t slash = parent.rfind('/');
    size_t keep = slash == std::string::npos ? 0 : slash + 1;
    restoreName = parent.substr(keep);
    restoreSelection = true;
    path = parent.substr(0, keep);
    manazer.ReadDirectory(path);
    --form.depth;
    manazer.LayoutEntries(true);
    int row = manazer.GridRow();
    if (row >= 0 && row < manazer.count)
        manazer.items[size_t(row)]->drawPos = manazer.items[size_t(row)]->layoutPos;
}

// Enters a directory; the trail records it, standing where it was entered.
// The trail holds the drive root and the directories below it, so a
// directory that would go deeper than the trail holds is not entered.
void EnterDirectory(TForma &form, TFmManazer &manazer, const DirEntry &entry)
{
    if (form.depth >= TrailCapacity) {
        form.Loguj(QStringLiteral("Hĺbka adresárov je obmedzená na %1 úrovní, adresár sa neotvorí: ")
                       .arg(TrailCapacity)
                   + DisplayText(entry.name));
        return;
    }
    DirEntry &record = manazer.trail[size_t(form.depth)];
    record = entry;
    record.layoutPos = form.viewAnchor[size_t(manazer.drives->ActiveView())];
    std::string &path = WalkedDrivePath(manazer);
    path += entry.name + "/";
    manazer.ReadDirectory(path);
    manazer.SetCurrentRow(0);
    ++form.depth;
    manazer.LayoutEntries(true);
}

void StartFile(TForma &form, TFmManazer &manazer, const DirEntry &entry)
{
    const std::string &directory = WalkedDrivePath(manazer);
    form.Loguj(QStringLiteral("Spustený súbor: ") + DisplayText(directory + entry.name));
    form.RunFile(entry.name, directory);
}

}  // namespace

void TForma::ObjUrobClick()
{
    if (depth == 0) {
        FmManazer->EnterCurrentDrive();
        return;
    }
    int row = FmManazer->GridRow();
    if (row >= 0 && row < FmManazer->count)
        viewAnchor[size_t(FmManazer->drives->ActiveView())] = FmManazer->items[size_t(row)]->layoutPos;
    ActivateEntry();
}

// An empty listing (a directory that cannot be read) has no entry to act on.
void TForma::ActivateEntry()
{
    TFmManazer &manazer = *FmManazer;
    if (!manazer.HasCurrent() || !DriveSelected(manazer))
        return;
    Loguj(QStringLiteral("Vstup do adresára..."));
    HourglassCursor hourglass(*this);
    const DirEntry entry = manazer.Current();  // a copy: the read reuses the record
    if (entry.IsDirectory() && entry.IsParent())
        LeaveDirectory(*this, manazer);
    else if (entry.IsDirectory())
        EnterDirectory(*this, manazer, entry);
    else
        StartFile(*this, manazer, entry);
}

// Entry 0 is ".." in every directory below a drive's root. A directory
// that cannot be read lists no entry at all; Back then climbs by the path.
void TForma::ObjBackClick()
{
    if (depth <= 0)
        return;
    TFmManazer &manazer = *FmManazer;
    manazer.SetCurrentRow(0);
    if (depth == 1) {
        ObjRootClick();
    } else if (manazer.count == 0 && DriveSelected(manazer)) {
        Loguj(QStringLiteral("Vstup do adresára..."));
        HourglassCursor hourglass(*this);
        LeaveDirectory(*this, manazer);
    } else {
        ActivateEntry();
    }
}

// The listing stays as it is; the scene shows the drives.
void TForma::ObjRootClick()
{
    depth = 0;
    if (FmManazer->isVisible())
        FmManazer->hide();
    DriveTable &drives = *FmManazer->drives;
    size_t view = size_t(drives.ActiveView());
    drives.viewPath[view].clear();
    ShowLocation(int(view), DriveChoice);
    drives.currentDrive = drives.viewDrive[view];
}

int TForma::SplitPath(const std::string &path)
{
    return BuildTrail(FmManazer->trail, FmManazer->WalkedDriveRoot(), path, {matrixLayout, levelGap});
}

// A program or script is started itself, anything else by the desktop's
// opener; name and directory go whole, as single arguments, never through a
// shell. A start that fails is logged and nothing else happens.
void TForma::RunFile(const std::string &name, const std::string &directory)
{
    const std::string file = directory + name;
    std::vector<std::string> command{file};
    if (!platform::StartsItself(file))
        command = {"xdg-open", file};
    if (platform::StartDetached(command, directory) != 0)
        Loguj(QStringLiteral("Nepodarilo sa spustiť súbor: ") + DisplayText(file));
}
