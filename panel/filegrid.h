#pragma once

#include "panel/filecellpainter.h"

#include <QTableView>

class ListingModel;
class QMimeData;
class ListingRows;

// The file panel's table `Grid`: a view over the listing, one row per
// entry, drawn by FileCellPainter. Its selected row is the listing's
// current entry in both directions: SetRow follows the listing, and a row
// the user chooses (keys, click, wheel) is reported as rowChosen.
class FileGrid : public QTableView {
    Q_OBJECT

public:
    static constexpr int RowHeight = 16;
    static constexpr int AttributeColumnWidth = 64;

    FileGrid(const ListingModel &listing, QWidget *parent);

    void SetPictures(EntryPictures pictures);
    void ShowTypeIcons(bool shown);
    // Column widths from the header cells: the name column as wide as its
    // header, the size and date columns one pixel wider than theirs.
    void SetColumnWidths(int nameHeader, int sizeHeader, int dateHeader);

    void SetRowCount(int rows);  // the listing was refilled; row 0 is selected
    int Row() const { return row_; }
    void SetRow(int row);
    void MarksChanged();

signals:
    void rowChosen(int row);
    void insertPressed();
    void driveListKeyPressed();  // Alt+F1
    void enterPressed();
    void rightClicked(int row);  // -1 outside the rows
    void doubleClickedRow();
    // A left drag began on row; files dropped on the table (move: Shift held).
    void dragStarted(int row);
    void objectsDropped(const QMimeData &mime, bool move);

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void CurrentRowChanged(int row);

    ListingRows *rows_;
    FileCellPainter *painter_;
    int row_ = 0;
    int pressRow_ = -1;  // the row a left press began on, until a drag starts
    QPoint pressPoint_;
};
