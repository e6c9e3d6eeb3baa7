#include "panel/filegrid.h"

#include "panel/listingrows.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <utility>

namespace {

enum class GridKey { None, Insert, DriveList, Enter };

// The keys the table handles itself; the others keep the table's meaning.
GridKey GridKeyOf(const QKeyEvent &event)
{
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    if (event.key() == Qt::Key_Insert && modifiers == Qt::NoModifier)
        return GridKey::Insert;
    if (event.key() == Qt::Key_F1 && modifiers == Qt::AltModifier)
        return GridKey::DriveList;
    if ((event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter) && modifiers == Qt::NoModifier)
        return GridKey::Enter;
    return GridKey::None;
}

}  // namespace

FileGrid::FileGrid(const ListingModel &listing, QWidget *parent)
    : QTableView(parent), rows_(new ListingRows(listing, this)),
      painter_(new FileCellPainter(listing, [this] { return row_; }, this))
{
    setModel(rows_);
    setItemDelegate(painter_);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setAcceptDrops(true);  // files from other programs (the panel's owner copies them in)
    setShowGrid(false);
    setWordWrap(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setFrameShape(QFrame::NoFrame);
    horizontalHeader()->hide();
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setMinimumSectionSize(1);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(RowHeight);
    QPalette colours = palette();
    colours.setColor(QPalette::Base, FileCellPainter::Background);
    colours.setColor(QPalette::Window, FileCellPainter::Background);
    setPalette(colours);
    setColumnWidth(ListingRows::AttributeColumn, AttributeColumnWidth);
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &current) { CurrentRowChanged(current.row()); });
}

void FileGrid::SetPictures(EntryPictures pictures) { painter_->SetPictures(std::move(pictures)); }

void FileGrid::ShowTypeIcons(bool shown)
{
    painter_->ShowTypeIcons(shown);
    viewport()->update();
}

void FileGrid::SetColumnWidths(int nameHeader, int sizeHeader, int dateHeader)
{
    setColumnWidth(ListingRows::NameColumn, nameHeader);
    setColumnWidth(ListingRows::SizeColumn, sizeHeader + 1);
    setColumnWidth(ListingRows::DateColumn, dateHeader + 1);
}

void FileGrid::SetRowCount(int rows)
{
    row_ = 0;
    rows_->Reset(rows);
    if (rows > 0)
        SetRow(0);
}

void FileGrid::SetRow(int row)
{
    row_ = row;
    if (row >= 0 && row < rows_->rowCount()) {
        QModelIndex cell = rows_->index(row, currentIndex().isValid() ? currentIndex().column() : 0);
        if (currentIndex() != cell)
            selectionModel()->setCurrentIndex(cell, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        scrollTo(cell);
    }
    viewport()->update();
}

void FileGrid::MarksChanged()
{
    rows_->MarksChanged();
    viewport()->update();
}

// A row the user moved to; rows set from the listing are not reported back.
void FileGrid::CurrentRowChanged(int row)
{
    if (row < 0 || row == row_)
        return;
    row_ = row;
    viewport()->update();
    emit rowChosen(row);
}

// The table's own keys come before the windows' shortcuts (Alt+F1 is also
// the main menu's Matrix layout).
bool FileGrid::event(QEvent *event)
{
    if (event->type() == QEvent::ShortcutOverride && GridKeyOf(static_cast<QKeyEvent &>(*event)) != GridKey::None) {
        event->accept();
        return true;
    }
    return QTableView::event(event);
}

void FileGrid::keyPressEvent(QKeyEvent *event)
{
    switch (GridKeyOf(*event)) {
    case GridKey::Insert: emit insertPressed(); break;
    case GridKey::DriveList: emit driveListKeyPressed(); break;
    case GridKey::Enter: emit enterPressed(); break;
    case GridKey::None: QTableView::keyPressEvent(event); break;
    }
}

void FileGrid::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        pressRow_ = indexAt(event->position().toPoint()).row();
        pressPoint_ = event->position().toPoint();
    }
    if (event->button() != Qt::RightButton) {
        QTableView::mousePressEvent(event);
        return;
    }
    emit rightClicked(indexAt(event->position().toPoint()).row());
}

void FileGrid::mouseMoveEvent(QMouseEvent *event)
{
    if ((event->buttons() & Qt::LeftButton) && pressRow_ >= 0 &&
        (event->position().toPoint() - pressPoint_).manhattanLength() >= QApplication::startDragDistance()) {
        int row = std::exchange(pressRow_, -1);
        emit dragStarted(row);
        return;
    }
    QTableView::mouseMoveEvent(event);
}

void FileGrid::dragEnterEvent(QDragEnterEvent *event)
{
    if (event->mimeData()->hasUrls() || event->mimeData()->hasFormat(QStringLiteral("x-special/gnome-copied-files")))
        event->acceptProposedAction();
}

void FileGrid::dragMoveEvent(QDragMoveEvent *event)
{
    event->acceptProposedAction();
}

void FileGrid::dropEvent(QDropEvent *event)
{
    event->acceptProposedAction();
    emit objectsDropped(*event->mimeData(), event->modifiers() & Qt::ShiftModifier);
}

void FileGrid::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QTableView::mouseDoubleClickEvent(event);
        return;
    }
    emit doubleClickedRow();
}
