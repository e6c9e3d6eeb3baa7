#pragma once

#include <QAbstractTableModel>
#include <QTableView>

class ListingModel;

// The file panel's table: one row per listing entry. Its selected row is
// the listing's current entry.
class FileGrid : public QTableView {
public:
    FileGrid(const ListingModel &listing, QWidget *parent);
    void SetRowCount(int rows);
    int Row() const { return row_; }
    void SetRow(int row);

private:
    class Rows;
    Rows *rows_;
    int row_ = 0;
};
