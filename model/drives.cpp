// The drive table: the drive scan at start-up, entering a drive from the
// drive level, and changing drives in the file panel's drive box.
#include "app/forma.h"
#include "model/sorting.h"
#include "panel/filegrid.h"
#include "panel/fmmanazer.h"
#include "platform/drives.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMessageBox>

namespace {

void ReportDriveNotReady(const std::string &root)
{
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Chyba jednotky"),
                    QStringLiteral("Zariadenie ") + DisplayText(root) + QStringLiteral(" nie je pripravené."),
                    QMessageBox::Ok);
    box.exec();
}

}  // namespace

void TFmManazer::FindDrives()
{
    for (const platform::DriveInfo &found : platform::FindMountedDrives()) {
        if (drives->driveCount == DriveCapacity)
            break;
        size_t i = size_t(drives->driveCount);
        drives->volume[i] = found.volume;
        drives->root[i] = found.root;
        drives->path[i] = found.root;
        drives->kind[i] = found.kind;
        if (i == 0) {
            drives->viewDrive = {0, 0};
            drives->viewPath = {std::string(), std::string()};
            Forma->ShowLocation(1, DriveChoice);
            Forma->ShowLocation(0, DriveChoice);
        }
        ++drives->driveCount;
        Drive->addItem(DisplayText(found.root));
        Drive->setCurrentIndex(drives->viewDrive[size_t(drives->ActiveView())]);
    }
    LayoutDrives(true);
    ResetSortHeaders();
    HighlightSortHeader(SortByName);
    ShowVolumeOfSelectedDrive();
}

void TFmManazer::ShowVolumeOfSelectedDrive()
{
    int drive = Drive->currentIndex();
    std::string volume = drive >= 0 ? drives->volume[size_t(drive)] : std::string();
    Panel2->setText(QStringLiteral(" [ ") + DisplayText(volume) + QStringLiteral(" ]"));
}

// Entering a drive from the drive level: always at its root.
void TFmManazer::EnterCurrentDrive()
{
    if (drives->currentDrive < 0 || drives->currentDrive >= drives->driveCount)
        return;
    size_t drive = size_t(drives->currentDrive);
    Drive->setCurrentIndex(int(drive));
    drives->path[drive] = drives->root[drive];
    if (ReadDirectory(drives->path[drive])) {
        drives->viewDrive[size_t(drives->ActiveView())] = int(drive);
        SetCurrentRow(0);
        Forma->depth = 1;
        LayoutEntries(true);
    } else {
        ReportDriveNotReady(drives->root[drive]);
    }
    drives->volume[drive] = platform::VolumeLabel(drives->root[drive]);
}

// A drive picked in the drive box is entered where it was last left; one
// that is not ready gives way to the current view's drive again.
void TFmManazer::DriveClick()
{
    if (Drive->currentIndex() < 0) {
        ShowVolumeOfSelectedDrive();
        return;
    }
    int &viewDrive = drives->viewDrive[size_t(drives->ActiveView())];
    int picked = Drive->currentIndex();
    bool ready = ReadDirectory(drives->path[size_t(picked)]);
    SetCurrentRow(0);
    if (ready) {
        viewDrive = picked;
    } else {
        ReportDriveNotReady(drives->root[size_t(picked)]);
        Drive->setCurrentIndex(viewDrive);
        ReadDirectory(drives->path[size_t(viewDrive)]);
        SetCurrentRow(0);
    }
    Forma->depth = Forma->SplitPath(drives->path[size_t(Drive->currentIndex())]);
    LayoutEntries(false);
    Grid->setFocus();
    ShowVolumeOfSelectedDrive();
}
