#include "panel/listingrows.h"

#include "model/listing.h"
#include "platform/displaytext.h"
#include "panel/filecells.h"
#include "model/entrytexts.h"

ListingRows::ListingRows(const ListingModel &listing, QObject *parent)
    : QAbstractTableModel(parent), listing_(listing)
{
}

int ListingRows::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : rows_; }

int ListingRows::columnCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : ColumnCount; }

QVariant ListingRows::data(const QModelIndex &index, int role) const
{
    if ((role != Qt::DisplayRole && role != Qt::AccessibleTextRole) || !index.isValid()
        || index.row() >= listing_.count)
        return {};
    const DirEntry &entry = *listing_.items[size_t(index.row())];
    switch (index.column()) {
    case NameColumn: return DisplayText(EntryNameLabel(entry));
    case SizeColumn: return QString::fromStdString(SizeCellText(entry));
    case DateColumn: return QString::fromStdString(DateCellText(entry.time));
    default: return QString::fromStdString(AttributeCellText(entry.attr));
    }
}

void ListingRows::Reset(int rows)
{
    beginResetModel();
    rows_ = rows;
    endResetModel();
}

void ListingRows::MarksChanged()
{
    if (rows_ > 0)
        emit dataChanged(index(0, 0), index(rows_ - 1, ColumnCount - 1), {Qt::ForegroundRole});
}
