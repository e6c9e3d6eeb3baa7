#include "panel/filecellpainter.h"

#include "model/listing.h"
#include "panel/filecells.h"
#include "panel/listingrows.h"

#include <QPainter>

FileCellPainter::FileCellPainter(const ListingModel &listing, std::function<int()> selectedRow, QObject *parent)
    : QStyledItemDelegate(parent), listing_(listing), selectedRow_(std::move(selectedRow))
{
}

const QPixmap &FileCellPainter::PictureOf(const DirEntry &entry) const
{
    if (entry.IsDirectory())
        return entry.IsParent() ? pictures_.up : pictures_.folder;
    if (typeIconsShown_) {
        const QPixmap &typeIcon = typeIcons_.ForName(entry.name);
        if (!typeIcon.isNull())
            return typeIcon;
    }
    return pictures_.file;
}

void FileCellPainter::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    if (listing_.count <= 0 || index.row() >= listing_.count)
        return;
    const DirEntry &entry = *listing_.items[size_t(index.row())];
    const QRect cell = option.rect;
    const int left = cell.left(), top = cell.top(), right = cell.left() + cell.width();
    painter->save();
    painter->setClipRect(cell);
    painter->fillRect(cell, index.row() == selectedRow_() ? SelectedBackground : Background);
    painter->setPen(entry.marked ? MarkedText : PlainText);
    painter->setFont(option.font);
    auto textAt = [&](int x, const QString &text) {
        painter->drawText(QRect(x, top, std::max(right - x, 0), cell.height()),
                          Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
    };
    // The texts are the table's own cells; the painter places them.
    const QString text = index.data().toString();
    switch (index.column()) {
    case ListingRows::NameColumn: {
        textAt(left + 20, text);
        const QPixmap &picture = PictureOf(entry);
        if (!picture.isNull())
            painter->drawPixmap(QRect(left + 2, top, 16, 16), picture);
        break;
    }
    case ListingRows::SizeColumn:
        textAt(SizeTextLeft(right, text.toStdString()), text);
        break;
    default:
        textAt(left + 2, text);
        break;
    }
    painter->restore();
}
