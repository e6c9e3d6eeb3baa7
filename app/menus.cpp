// The main menu tree, built from one table: captions, shortcuts, radio
// groups, start states and handlers.
#include "app/forma.h"

#include <QAction>
#include <QActionGroup>
#include <QMenuBar>
#include <map>

namespace {

using Item = QAction *TForma::*;
using Submenu = QMenu *TForma::*;
using Handler = void (TForma::*)();

enum RowKind { OpenSubmenu, CloseSubmenu, Command, Separator };

struct MenuRow {
    RowKind kind;
    const char *caption = nullptr;
    Submenu submenu = nullptr;
    Item item = nullptr;
    QKeySequence shortcut = {};
    int radioGroup = 0;  // 0 = none
    bool checkable = false;
    bool checked = false;
    Handler handler = nullptr;  // null: the command is wired by its own feature
};

MenuRow Open(const char *caption, Submenu submenu) { return {OpenSubmenu, caption, submenu}; }
MenuRow Close() { return {CloseSubmenu}; }
MenuRow Line() { return {Separator}; }
MenuRow Cmd(Item item, const char *caption, QKeySequence key, Handler handler)
{
    return {Command, caption, nullptr, item, key, 0, false, false, handler};
}
MenuRow Check(Item item, const char *caption, QKeySequence key, bool checked, Handler handler)
{
    return {Command, caption, nullptr, item, key, 0, true, checked, handler};
}
MenuRow Radio(Item item, const char *caption, QKeySequence key, int group, bool checked, Handler handler)
{
    return {Command, caption, nullptr, item, key, group, true, checked, handler};
}

const QKeySequence None;
QKeySequence Keypad(Qt::Key key) { return QKeySequence(Qt::KeypadModifier | key); }
QKeySequence Alt(Qt::Key key) { return QKeySequence(Qt::AltModifier | key); }

const std::vector<MenuRow> &MenuTable()
{
    using T = TForma;
    static const std::vector<MenuRow> rows = {
        Open("&Súbory", &T::Sbor1),
        Cmd(&T::Kopruj2, "&Kopíruj", Qt::Key_F5, nullptr),
        Cmd(&T::Premiestni1, "&Premiestni", Qt::Key_F6, nullptr),
        Cmd(&T::Vytvoradresr1, "&Vytvor adresár", Qt::Key_F7, nullptr),
        Cmd(&T::Zmaz1, "&Zmaž", Qt::Key_F8, nullptr),
        Line(),
        Cmd(&T::Zmenaatribtov1, "Zmena &atribútov", Alt(Qt::Key_A), nullptr),
        Line(),
        Cmd(&T::Koniec1, "Konie&c", Alt(Qt::Key_F4), &T::Koniec1Click),
        Close(),
        Open("&Označenie", &T::Oznaenie1),
        Cmd(&T::Pr1, "&Označ skupinu       NUM +", Keypad(Qt::Key_Plus), nullptr),
        Cmd(&T::Odobrazoskupiny1, "O&dznač skupinu     NUM -", Keypad(Qt::Key_Minus), nullptr),
        Cmd(&T::Invertujskupinu1, "&Invertuj skupinu      NUM *", Keypad(Qt::Key_Asterisk), nullptr),
        Close(),
        Open("&Zobrazenie", &T::Zobrazenie1),
        Open("&Pohľad", &T::Pohad1),
        Radio(&T::Prvpohad1, "&Prvý pohľad", Qt::Key_F3, 7, true, &T::Prvpohad1Click),
        Radio(&T::Druhpohad1, "&Druhý pohľad", Qt::Key_F4, 7, false, &T::Druhpohad1Click),
        Close(),
        Open("&Typ zobrazenia", &T::Typ1),
        Radio(&T::Strun1, "&Maticové", Alt(Qt::Key_F1), 6, true, &T::Strun1Click),
        Radio(&T::Pln1, "&Planetárne", Alt(Qt::Key_F2), 6, false, &T::Pln1Click),
        Close(),
        Open("T&riedenie", &T::Triedenie1),
        Radio(&T::Meno1, "&Meno", Alt(Qt::Key_F5), 8, true, &T::Meno1Click),
        Radio(&T::Prpona1, "Príp&ona", Alt(Qt::Key_F6), 8, false, &T::Prpona1Click),
        Radio(&T::as1, "Č&as", Alt(Qt::Key_F7), 8, false, &T::as1Click),
        Radio(&T::Vekos1, "V&eľkosť", Alt(Qt::Key_F8), 8, false, &T::Vekos1Click),
        Close(),
        Open("&Objekty", &T::Objekty1),
        Check(&T::Menoobjektu1, "&Meno objektu", None, true, &T::Menoobjektu1Click),
        Check(&T::Vekosobjektu1, "&Veľkosť objektu", None, true, &T::Vekosobjektu1Click),
        Check(&T::Dtumvytvorenia1, "&Dátum vytvorenia objektu", None, true, &T::Dtumvytvorenia1Click),
        Check(&T::Atribtyobjektu1, "&Atribúty objektu", None, true, &T::Atribtyobjektu1Click),
        Close(),
        Check(&T::Pozadie1, "Poz&adie", None, true, &T::Pozadie1Click),
        Line(),
        Check(&T::Logovacieokno, "&Logovacie okno", Alt(Qt::Key_G), true, &T::LogovacieoknoClick),
        Check(&T::Sborovpanel1, "&Súborový panel", Alt(Qt::Key_P), false, &T::Sborovpanel1Click),
        Line(),
        Cmd(&T::Znovunataj1, "&Znovu načítaj", Alt(Qt::Key_R), &T::Znovunataj1Click),
        Close(),
        Open("&Nastavenie", &T::Nastavenie1),
        Open("&Kamera", &T::Kamera1),
        Check(&T::Automatickpohyb1, "Automatický pohy&b", Qt::Key_F11, true, &T::Automatickpohyb1Click),
        Check(&T::Automatickpohad1, "Automatický pohľa&d", Qt::Key_F12, true, &T::Automatickpohad1Click),
        Close(),
        Open("&Rozlíšenie", &T::Rozl1),
        Cmd(&T::N1024x768vokne1, "640x480 v okne", None, &T::N640x480vokne1Click),
        Cmd(&T::N1024x768Windowed, "1024x768 v okne", None, &T::N1024x768WindowedClick),
        Cmd(&T::N1600x1200Windowed, "1600x1200 v okne", None, &T::N1600x1200WindowedClick),
        Cmd(&T::N1920x1050Windowed, "1920x1050 v okne", None, &T::N1920x1050WindowedClick),
        Close(),
        Open("Open&GL", &T::OpenGL1),
        Open("&Zobrazenie", &T::Zobrazenie2),
        Check(&T::Zadnsteny1, "&Zadné steny", None, false, &T::Zadnsteny1Click),
        Line(),
        Radio(&T::Hranov1, "&Hranové", None, 3, false, &T::Hranov1Click),
        Radio(&T::Plochov1, "&Plošné", None, 3, true, &T::Plochov1Click),
        Close(),
        Open("&Textúrovanie", &T::Textrovanie1),
        Check(&T::Povolen1, "&Zapnuté", Alt(Qt::Key_T), true, &T::Povolen1Click),
        Line(),
        Radio(&T::Obyajn1, "&Obyčajné", None, 1, false, &T::Obyajn1Click),
        Radio(&T::Linerne1, "&Lineárne", None, 1, true, &T::Linerne1Click),
        Line(),
        Close(),
        Open("&Osvetlenie", &T::Osvetlenie1),
        Check(&T::Zapnut1, "&Zapnuté", Alt(Qt::Key_L), true, &T::Zapnut1Click),
        Close(),
        Open("&Blending", &T::Blending1),
        Check(&T::Zapnut2, "&Zapnuté", Alt(Qt::Key_B), false, &T::Zapnut2Click),
        Close(),
        Open("T&ieňovanie", &T::Tieovanie1),
        Radio(&T::Flat1, "&Flat", None, 2, false, &T::Flat1Click),
        Radio(&T::Smooth1, "&Smooth", None, 2, true, &T::Smooth1Click),
        Close(),
        Close(),
        Close(),
        Open("&Doplnky", &T::N7Zvyok1),
        Cmd(&T::Oprograme2, "&Help", Qt::Key_F1, &T::Oprograme2Click),
        Cmd(&T::Oprograme1, "&O programe", None, &T::Oprograme1Click),
        Close(),
    };
    return rows;
}

// Menu items check and uncheck only through their handlers: Qt flips a
// checkable item before it reports the click, so the click is first undone
// and the handler then sees the state the user clicked on.
class MenuChecks : public QObject {
public:
    explicit MenuChecks(QObject *parent) : QObject(parent) {}

    // Radio items of one group exclude each other however they get checked.
    void AddToGroup(QAction *action, int group)
    {
        groups_[group].push_back(action);
        connect(action, &QAction::toggled, this, [this, action, group](bool on) {
            if (!on)
                return;
            for (QAction *other : groups_[group]) {
                if (other != action && other->isChecked()) {
                    displaced_[group] = {action, other};
                    other->setChecked(false);
                }
            }
        });
    }

    void UndoClick(QAction *action, int group, bool checkedNow)
    {
        if (!checkedNow) {
            action->setChecked(true);
            return;
        }
        auto displaced = displaced_.find(group);
        if (group && displaced != displaced_.end() && displaced->second.by == action)
            displaced->second.previous->setChecked(true);
        action->setChecked(false);
    }

private:
    struct Displaced {
        QAction *by;
        QAction *previous;
    };
    std::map<int, std::vector<QAction *>> groups_;
    std::map<int, Displaced> displaced_;
};

QAction *AddMenuCommand(TForma &form, QMenu *menu, const MenuRow &row, MenuChecks &checks)
{
    QAction *action = menu->addAction(QString::fromUtf8(row.caption));
    action->setShortcut(row.shortcut);
    action->setCheckable(row.checkable);
    action->setChecked(row.checked);
    if (row.radioGroup)
        checks.AddToGroup(action, row.radioGroup);
    Handler handler = row.handler;
    int group = row.radioGroup;
    if (handler) {
        QObject::connect(action, &QAction::triggered, &form, [&form, action, handler, group, &checks](bool checkedNow) {
            if (action->isCheckable())
                checks.UndoClick(action, group, checkedNow);
            (form.*handler)();
        });
    }
    return action;
}

}  // namespace

void TForma::BuildMainMenu()
{
    auto *checks = new MenuChecks(this);
    std::vector<QMenu *> open;
    for (const MenuRow &row : MenuTable()) {
        switch (row.kind) {
        case OpenSubmenu: {
            QString caption = QString::fromUtf8(row.caption);
            QMenu *menu = open.empty() ? menuBar()->addMenu(caption) : open.back()->addMenu(caption);
            this->*row.submenu = menu;
            open.push_back(menu);
            break;
        }
        case CloseSubmenu:
            open.pop_back();
            break;
        case Separator:
            open.back()->addSeparator();
            break;
        case Command:
            this->*row.item = AddMenuCommand(*this, open.back(), row, *checks);
            break;
        }
    }
}
