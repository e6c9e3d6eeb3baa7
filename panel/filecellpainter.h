#pragma once

#include "panel/typeicons.h"

#include <QColor>
#include <QPixmap>
#include <QStyledItemDelegate>
#include <functional>

class ListingModel;
struct DirEntry;

// The pictures in front of the names; a missing one draws nothing.
struct EntryPictures {
    QPixmap folder;  // directories other than ".."
    QPixmap up;      // the ".." entry
    QPixmap file;    // files
};

// Draws the file panel's cells: the selected row dark blue, the others
// light blue, marked entries in yellow and the rest in white; the name
// behind its picture, the size right-aligned by estimate, the date and the
// attribute letters. With the type icons shown, a file's picture is the
// icon of its type where the icon theme has one.
class FileCellPainter : public QStyledItemDelegate {
public:
    static inline const QColor Background{108, 157, 217};
    static inline const QColor SelectedBackground{9, 92, 185};
    static inline const QColor MarkedText{255, 255, 0};
    static inline const QColor PlainText{255, 255, 255};

    // selectedRow: the row drawn as selected.
    FileCellPainter(const ListingModel &listing, std::function<int()> selectedRow, QObject *parent);

    void SetPictures(EntryPictures pictures) { pictures_ = std::move(pictures); }
    void ShowTypeIcons(bool shown) { typeIconsShown_ = shown; }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    const QPixmap &PictureOf(const DirEntry &entry) const;

    const ListingModel &listing_;
    std::function<int()> selectedRow_;
    EntryPictures pictures_;
    bool typeIconsShown_ = false;
    mutable TypeIcons typeIcons_{16};
};
