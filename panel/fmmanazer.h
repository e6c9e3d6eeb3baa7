#pragma once

#include "model/sortkey.h"
#include "panel/drivebox.h"
#include "platform/dialogframe.h"

#include <QWidget>
#include <string>

class QLabel;
class QMimeData;
class FileGrid;
class HeaderCell;
class Navigator;
class SortHeaders;

// The file panel window "Prehliadač": the navigator's listing as a table,
// its walked drive in the drive box, the sort key in the header cells.
class TFmManazer : public FramedWindow<QWidget> {
    Q_OBJECT

public:
    // The panel stays above its owner, the main window.
    TFmManazer(Navigator &navigator, QWidget *owner);
    ~TFmManazer() override;

    void FormCreate();

    // drives (panel/fmmanazer.cpp)
    void FillDriveBox();  // one item per drive of the table, the walked drive chosen
    void DriveClick();
    void ShowVolumeOfSelectedDrive();

    // header cells
    void ResetSortHeaders();
    void HighlightSortHeader(SortKey key);

    // the table's selected row, which always equals the navigator's current entry
    int GridRow() const;
    // Files show the icons of their types (where the icon theme has them)
    // instead of the one file picture.
    void ShowTypeIcons(bool shown);

    DriveBox *Drive = nullptr;
    QLabel *Panel2 = nullptr;
    QLabel *Panel1 = nullptr;
    SortHeaders *Panel = nullptr;
    HeaderCell *PMeno = nullptr, *PVelkost = nullptr, *PDatum = nullptr, *PAtrib = nullptr;
    FileGrid *Grid = nullptr;
    QLabel *Stav = nullptr;

signals:
    void visibilityChanged(bool shown);
    // Files dropped on the table, to go into the listed directory (move:
    // Shift held).
    void objectsDropped(const QMimeData &mime, bool move);

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void BuildForm();
    void ConnectNavigator();
    void ConnectGrid();
    void DragRow(int row);
    void ShowSummary();
    void InsertInGrid();
    void RightClickInGrid(int row);
    void ToggleDriveList();
    Navigator &navigator_;
};
