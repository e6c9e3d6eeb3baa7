// The two toolbars, built from one table each: hint, picture, style, start
// state and the handler of every button.
#include "app/forma.h"

#include "view3d/datafiles.h"

#include <QAction>
#include <QActionGroup>
#include <QImage>
#include <QBitmap>
#include <QPixmap>
#include <QToolBar>

namespace {

using Button = QAction *TForma::*;
using Handler = void (TForma::*)();

enum Style { Plain, Check, Grouped };

struct ButtonRow {
    Button button;  // null: a separator
    const char *hint = nullptr;
    int image = 0;
    Style style = Plain;
    bool down = false;
    Handler handler = nullptr;  // null: wired by the command's own feature
};

const ButtonRow Gap{nullptr};

const std::vector<ButtonRow> &TopButtons()
{
    using T = TForma;
    static const std::vector<ButtonRow> rows = {
        {&T::ToolButton7, "Maticové zobrazenie", 0, Grouped, true, &T::Strun1Click},
        {&T::ToolButton8, "Planetárne zobrazenie", 1, Grouped, false, &T::Pln1Click},
        Gap,
        {&T::ToolButton9, "Automatický pohyb", 2, Check, true, &T::Automatickpohyb1Click},
        {&T::ToolButton11, "Automatický pohľad", 3, Check, true, &T::Automatickpohad1Click},
        Gap,
        {&T::ToolButton14, "Hranové zobrazenie", 4, Grouped, false, &T::Hranov1Click},
        {&T::ToolButton15, "Plošné zobrazenie", 5, Grouped, true, &T::Plochov1Click},
        Gap,
        {&T::ToolButton13, "Zobrazenie neviditeľných hrán", 6, Check, false, &T::Zadnsteny1Click},
        {&T::ToolButton17, "Zobrazenie textúr objektov", 7, Check, true, &T::Povolen1Click},
        {&T::ToolButton18, "Osvetlenie scény", 8, Check, true, &T::Zapnut1Click},
        Gap,
        {&T::ToolButton20, "Zobrazenie mien objektov", 9, Check, true, &T::Menoobjektu1Click},
        {&T::ToolButton22, "Zobrazenie veľkosti objektov", 10, Check, true, &T::Vekosobjektu1Click},
        {&T::ToolButton23, "Zobrazenie dátumu vytvorenia objektov", 11, Check, true, &T::Dtumvytvorenia1Click},
        {&T::ToolButton24, "Zobrazenie atribútov objektov", 12, Check, true, &T::Atribtyobjektu1Click},
        Gap,
        {&T::ToolButton26, "Prvá záložka na disku", 13, Grouped, true, &T::Prvpohad1Click},
        {&T::ToolButton27, "Druhá záložka na disku", 14, Grouped, false, &T::Druhpohad1Click},
    };
    return rows;
}

const std::vector<ButtonRow> &BottomButtons()
{
    using T = TForma;
    static const std::vector<ButtonRow> rows = {
        {&T::ToolButton19, "Zmena atribútov", 0},
        Gap,
        {&T::ToolButton29, "Označ skupinu", 1},
        {&T::ToolButton30, "Odoznač skupinu", 2},
        {&T::ToolButton31, "Inevrtuj výber", 3},
        Gap,
        {&T::ToolButton1, "Kopírovanie objektov", 4},
        {&T::ToolButton2, "Premiestňovanie objektov", 5},
        {&T::ToolButton3, "Vytvorenie adresára", 6},
        {&T::ToolButton4, "Zmazanie objektov", 7},
        Gap,
        {&T::ToolButton6, "Zoradenie objektov podľa mena", 8, Grouped, true, &T::Meno1Click},
        {&T::ToolButton33, "Zoradenie objektov podľa prípony", 9, Grouped, false, &T::Prpona1Click},
        {&T::ToolButton34, "Zoradenie objektov podľa dátumu vytvorenia", 10, Grouped, false, &T::as1Click},
        {&T::ToolButton35, "Zoradenie objektov podľa veľkosti", 11, Grouped, false, &T::Vekos1Click},
        Gap,
        {&T::ObjBack, "Postup o úroveň vyššie", 12, Plain, false, &T::ObjBackClick},
        {&T::ObjRoot, "Výber disku", 13, Plain, false, &T::ObjRootClick},
        Gap,
        {&T::ObjVlavo, "Posun na objekt vľavo", 14, Plain, false, &T::ObjVlavoClick},
        {&T::ObjDole, "Posun na objekt dole", 15, Plain, false, &T::ObjDoleClick},
        {&T::ObjHore, "Posun na objekt hore", 16, Plain, false, &T::ObjHoreClick},
        {&T::ObjVpravo, "Posun na objekt vpravo", 17, Plain, false, &T::ObjVpravoClick},
        {&T::ObjUrob, "Vykonanie akcie nad objektom", 18, Plain, false, &T::ObjUrobClick},
    };
    return rows;
}

// Cuts picture number index out of a strip of 16 x 16 pictures; the colour
// of a picture's bottom-left pixel is its transparent background.
QIcon StripPicture(const QImage &strip, int index)
{
    if (strip.isNull())
        return {};
    QImage cell = strip.copy(index * 16, 0, 16, 16);
    QPixmap picture = QPixmap::fromImage(cell);
    picture.setMask(picture.createMaskFromColor(cell.pixel(0, 15)));
    return QIcon(picture);
}

// Neighbouring grouped buttons exclude each other, as a group.
void FillToolBar(TForma &form, QToolBar &bar, const std::vector<ButtonRow> &rows, const QImage &strip)
{
    QActionGroup *group = nullptr;
    for (const ButtonRow &row : rows) {
        if (!row.button) {
            bar.addSeparator();
            group = nullptr;
            continue;
        }
        QAction *action = bar.addAction(StripPicture(strip, row.image), QString::fromUtf8(row.hint));
        action->setToolTip(QString::fromUtf8(row.hint));
        action->setCheckable(row.style != Plain);
        action->setChecked(row.down);
        if (row.style == Grouped) {
            if (!group)
                group = new QActionGroup(&bar);
            group->addAction(action);
        } else {
            group = nullptr;
        }
        if (row.handler)
            QObject::connect(action, &QAction::triggered, &form, row.handler);
        form.*row.button = action;
    }
}

QToolBar *NewToolBar(QWidget *parent)
{
    auto *bar = new QToolBar(parent);
    bar->setIconSize(QSize(16, 16));
    bar->setFixedHeight(22);
    bar->setMovable(false);
    bar->setFloatable(false);
    bar->setContentsMargins(0, 0, 0, 0);
    return bar;
}

}  // namespace

void TForma::BuildToolBars()
{
    ToolBar1 = NewToolBar(centralWidget());
    ToolBar2 = NewToolBar(bottomStack);
    FillToolBar(*this, *ToolBar1, TopButtons(), QImage(DataPath(QStringLiteral("toolbar/top.bmp"))));
    FillToolBar(*this, *ToolBar2, BottomButtons(), QImage(DataPath(QStringLiteral("toolbar/bottom.bmp"))));
}
