#pragma once

#include "model/drivetable.h"
#include "model/listing.h"

#include <QWidget>
#include <memory>

class QComboBox;
class QLabel;
class FileGrid;

// The file panel window "Prehliadač". It also owns the listing model of the
// current view and the drive table.
class TFmManazer : public QWidget, public ListingModel, public ListingHost {
public:
    TFmManazer();
    ~TFmManazer() override;

    void FormCreate();

    // drives and the drive level (model/drives.cpp)
    void FindDrives();
    void DriveClick();
    void EnterCurrentDrive();
    void ShowVolumeOfSelectedDrive();

    // layout (view3d/layout.cpp)
    void LayoutEntries(bool fromAnchor);
    void LayoutDrives(bool resetDrawn);

    // header cells (panel/fmmanazer.cpp)
    void ResetSortHeaders();
    void HighlightSortHeader(int key);

    // the table's selected row, which always equals the listing's current index
    int GridRow() const;
    void SetCurrentRow(int row);  // sets current and the selected row together

    // marking one entry (model/marking.cpp): marks or unmarks the entry at
    // the table's selected row, keeping the marked totals
    void ToggleMark();

    // ListingHost
    void Log(const QString &line) override;
    int SortKey() const override;
    int DirTexture() const override;
    int FileTexture() const override;
    std::string WalkedDriveRoot() const override;
    void SetGridRowCount(int rows) override;
    void SelectGridRow(int row) override;
    void ShowPanelPath(const std::string &path) override;
    void DirectoryShown(const std::string &path) override;

    std::unique_ptr<DriveTable> drives;

    QComboBox *Drive = nullptr;
    QLabel *Panel2 = nullptr;
    QLabel *Panel1 = nullptr;
    QLabel *PMeno = nullptr, *PVelkost = nullptr, *PDatum = nullptr, *PAtrib = nullptr;
    FileGrid *Grid = nullptr;
    QLabel *Stav = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void BuildForm();
};

extern TFmManazer *FmManazer;

// Shows a path or a name (bytes, normally UTF-8) in a widget.
QString DisplayText(const std::string &bytes);
