#include "panel/sortheaders.h"

#include "panel/texts.h"

#include <QHBoxLayout>
#include <algorithm>
#include <QMouseEvent>
#include <QSplitter>

HeaderCell::HeaderCell(const QString &text, QWidget *parent) : QLabel(text, parent)
{
    setTextFormat(Qt::PlainText);
    setAutoFillBackground(true);
    setMinimumWidth(1);
    setLineWidth(1);
    QFont bold = font();
    bold.setBold(true);
    setFont(bold);
    SetActive(false);
}

void HeaderCell::SetActive(bool active)
{
    setFrameStyle(active ? QFrame::NoFrame : QFrame::Panel | QFrame::Raised);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, active ? ActiveBackground : InactiveBackground);
    setPalette(colours);
}

void HeaderCell::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        emit clicked();
    QLabel::mousePressEvent(event);
}

SortHeaders::SortHeaders(QWidget *parent) : QFrame(parent), splitter_(new QSplitter(Qt::Horizontal, this))
{
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(splitter_);
    splitter_->setHandleWidth(1);
    splitter_->setChildrenCollapsible(false);
    PMeno = new HeaderCell(PanelText::tr(" Meno"), splitter_);
    PVelkost = new HeaderCell(PanelText::tr(" Veľkosť"), splitter_);
    PDatum = new HeaderCell(PanelText::tr("  Dátum"), splitter_);
    PAtrib = new HeaderCell(PanelText::tr(" Ext"), splitter_);
    QFont arial = PAtrib->font();
    arial.setFamily(QStringLiteral("Arial"));
    PAtrib->setFont(arial);
    for (HeaderCell *cell : {PMeno, PVelkost, PDatum, PAtrib})
        splitter_->addWidget(cell);
    splitter_->setStretchFactor(3, 1);
    connect(splitter_, &QSplitter::splitterMoved, this,
            [this] { emit cellsResized(PMeno->width(), PVelkost->width(), PDatum->width()); });
}

void SortHeaders::SetCellWidths(int name, int size, int date)
{
    const int handles = 3 * splitter_->handleWidth();
    const int inside = width() - 2 * frameWidth();
    splitter_->setSizes({name, size, date, std::max(1, inside - handles - name - size - date)});
    emit cellsResized(name, size, date);
}
