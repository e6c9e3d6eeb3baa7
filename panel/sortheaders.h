#pragma once

#include <QFrame>
#include <QLabel>

class QSplitter;

// One header cell of the file panel: flat and light blue while its sort
// key is the current one (active), raised and blue otherwise.
class HeaderCell : public QLabel {
    Q_OBJECT

public:
    static inline const QColor ActiveBackground{150, 205, 235};
    static inline const QColor InactiveBackground{108, 157, 217};

    HeaderCell(const QString &text, QWidget *parent);
    void SetActive(bool active);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
};

// The header strip `Panel`: the cells PMeno, PVelkost, PDatum and PAtrib
// with the splitters between them that resize the columns.
class SortHeaders : public QFrame {
    Q_OBJECT

public:
    explicit SortHeaders(QWidget *parent);
    // The name, size and date cells' widths; the attribute cell fills the rest.
    void SetCellWidths(int name, int size, int date);

    HeaderCell *PMeno, *PVelkost, *PDatum, *PAtrib;

signals:
    // The widths of the name, size and date cells changed.
    void cellsResized(int name, int size, int date);

private:
    QSplitter *splitter_;
};
