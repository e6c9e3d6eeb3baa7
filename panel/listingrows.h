#pragma once

#include <QAbstractTableModel>

class ListingModel;

// The listing as the rows of the file panel's table: one row per entry,
// four columns (name, size, date, attributes). It holds no copy of the
// entries; every cell is read from the listing when it is asked for.
class ListingRows : public QAbstractTableModel {
public:
    enum Column { NameColumn, SizeColumn, DateColumn, AttributeColumn, ColumnCount };

    ListingRows(const ListingModel &listing, QObject *parent);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    // The cell's text, for screen readers and anyone asking; the table
    // draws its cells itself.
    QVariant data(const QModelIndex &index, int role) const override;

    // The listing was refilled with this many entries.
    void Reset(int rows);
    // Marks changed: every row may look different.
    void MarksChanged();

    const ListingModel &Listing() const { return listing_; }

private:
    const ListingModel &listing_;
    int rows_ = 0;
};
