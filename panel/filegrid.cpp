#include "panel/filegrid.h"

#include "model/listing.h"
#include "panel/fmmanazer.h"

#include <QHeaderView>

class FileGrid::Rows : public QAbstractTableModel {
public:
    explicit Rows(const ListingModel &listing, QObject *parent) : QAbstractTableModel(parent), listing_(listing) {}

    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : rows_; }
    int columnCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : 1; }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (role != Qt::DisplayRole || index.row() >= listing_.count)
            return {};
        const DirEntry &entry = *listing_.items[size_t(index.row())];
        QString name = DisplayText(entry.name);
        return entry.IsDirectory() ? QStringLiteral("[%1]").arg(name) : name;
    }
    void Reset(int rows)
    {
        beginResetModel();
        rows_ = rows;
        endResetModel();
    }

private:
    const ListingModel &listing_;
    int rows_ = 0;
};

FileGrid::FileGrid(const ListingModel &listing, QWidget *parent) : QTableView(parent), rows_(new Rows(listing, this))
{
    setModel(rows_);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setShowGrid(false);
    horizontalHeader()->hide();
    horizontalHeader()->setStretchLastSection(true);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(16);
}

void FileGrid::SetRowCount(int rows)
{
    rows_->Reset(rows);
    row_ = 0;
}

void FileGrid::SetRow(int row)
{
    row_ = row;
    if (row < rows_->rowCount())
        setCurrentIndex(rows_->index(row, 0));
    viewport()->update();
}
