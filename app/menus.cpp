// The main menu tree, built from one table: captions, shortcuts, radio
// groups, start states and handlers.
#include "app/forma.h"
#include "app/maincommands.h"
#include "app/keypadshortcuts.h"
#include "app/texts.h"

#include <QAction>
#include <QActionGroup>
#include <QMenuBar>
#include <map>

namespace {

using Item = QAction *MainActions::*;
using Handler = void (MainCommands::*)();

enum RowKind { OpenSubmenu, CloseSubmenu, Command, Separator };

struct MenuRow {
    RowKind kind;
    const char *caption = nullptr;
    const char *name = nullptr;  // the control's name in the form
    Item item = nullptr;
    QKeySequence shortcut = {};
    int radioGroup = 0;  // 0 = none
    bool checkable = false;
    bool checked = false;
    Handler handler = nullptr;  // null: the command is wired by its own feature
};

MenuRow Open(const char *name, const char *caption) { return {OpenSubmenu, caption, name}; }
MenuRow Close() { return {CloseSubmenu}; }
MenuRow Line() { return {Separator}; }
MenuRow Cmd(const char *name, Item item, const char *caption, QKeySequence key, Handler handler)
{
    return {Command, caption, name, item, key, 0, false, false, handler};
}
MenuRow Check(const char *name, Item item, const char *caption, QKeySequence key, bool checked, Handler handler)
{
    return {Command, caption, name, item, key, 0, true, checked, handler};
}
MenuRow Radio(const char *name, Item item, const char *caption, QKeySequence key, int group, bool checked,
              Handler handler)
{
    return {Command, caption, name, item, key, group, true, checked, handler};
}

const QKeySequence None;
QKeySequence Keypad(Qt::Key key) { return QKeySequence(Qt::KeypadModifier | key); }
QKeySequence Alt(Qt::Key key) { return QKeySequence(Qt::AltModifier | key); }
QKeySequence Ctrl(Qt::Key key) { return QKeySequence(Qt::ControlModifier | key); }

const std::vector<MenuRow> &MenuTable()
{
    using T = MainCommands;
    using A = MainActions;
    static const std::vector<MenuRow> rows = {
        Open("Sbor1", QT_TRANSLATE_NOOP("AppText", "&Súbory")),
        Cmd("Otvoritpomocou1", &A::openWithAction, QT_TRANSLATE_NOOP("AppText", "Otvoriť &pomocou…"), Ctrl(Qt::Key_O),
            &T::OpenWithChosenProgram),
        Line(),
        Cmd("Kopruj2", &A::copyAction, QT_TRANSLATE_NOOP("AppText", "&Kopíruj"), Qt::Key_F5, &T::CopyObjects),
        Cmd("Premiestni1", &A::moveAction, QT_TRANSLATE_NOOP("AppText", "&Premiestni"), Qt::Key_F6, &T::MoveObjects),
        Cmd("Vytvoradresr1", &A::makeDirectoryAction, QT_TRANSLATE_NOOP("AppText", "&Vytvor adresár"), Qt::Key_F7,
            &T::MakeDirectory),
        Cmd("Zmaz1", &A::deleteAction, QT_TRANSLATE_NOOP("AppText", "&Zmaž"), Qt::Key_F8, &T::DeleteObjects),
        Cmd("Presundokosa1", &A::trashAction, QT_TRANSLATE_NOOP("AppText", "Pres&uň do koša"), Qt::Key_Delete,
            &T::MoveToTrash),
        Cmd("Vratzkosa1", &A::undoTrashAction, QT_TRANSLATE_NOOP("AppText", "V&ráť z koša"), Ctrl(Qt::Key_Z),
            &T::UndoTrashMove),
        Line(),
        Cmd("Kopirujdoschranky1", &A::clipboardCopyAction, QT_TRANSLATE_NOOP("AppText", "Kopíruj do sc&hránky"),
            Ctrl(Qt::Key_C),
            &T::CopyToClipboard),
        Cmd("Vystrihni1", &A::clipboardCutAction, QT_TRANSLATE_NOOP("AppText", "Vys&trihni do schránky"),
            Ctrl(Qt::Key_X), &T::CutToClipboard),
        Cmd("Vlozzoschranky1", &A::pasteAction, QT_TRANSLATE_NOOP("AppText", "Vl&ož zo schránky"), Ctrl(Qt::Key_V),
            &T::PasteFromClipboard),
        Line(),
        Cmd("Vlastnosti1", &A::propertiesAction, QT_TRANSLATE_NOOP("AppText", "&Vlastnosti"), Alt(Qt::Key_Return),
            &T::ShowProperties),
        Cmd("Zmenaatribtov1", &A::attributesAction, QT_TRANSLATE_NOOP("AppText", "Zmena &atribútov"), Alt(Qt::Key_A),
            &T::OpenAttributeDialog),
        Line(),
        Cmd("Pripojkserveru1", &A::connectServerAction, QT_TRANSLATE_NOOP("AppText", "Pripojiť k &serveru…"), None,
            &T::ConnectToServer),
        Cmd("Odpoj1", &A::unmountAction, QT_TRANSLATE_NOOP("AppText", "Odpo&jiť"), None, &T::UnmountDrive),
        Line(),
        Cmd("Koniec1", &A::exitAction, QT_TRANSLATE_NOOP("AppText", "Konie&c"), Alt(Qt::Key_F4), &T::AskToExit),
        Close(),
        Open("Oznaenie1", QT_TRANSLATE_NOOP("AppText", "&Označenie")),
        Cmd("Pr1", &A::markGroupAction, QT_TRANSLATE_NOOP("AppText", "&Označ skupinu       NUM +"),
            Keypad(Qt::Key_Plus), &T::MarkGroupByMask),
        Cmd("Odobrazoskupiny1", &A::unmarkGroupAction, QT_TRANSLATE_NOOP("AppText", "O&dznač skupinu     NUM -"),
            Keypad(Qt::Key_Minus), &T::UnmarkGroupByMask),
        Cmd("Invertujskupinu1", &A::invertGroupAction, QT_TRANSLATE_NOOP("AppText", "&Invertuj skupinu      NUM *"),
            Keypad(Qt::Key_Asterisk),
            &T::InvertAllMarks),
        Close(),
        Open("Zobrazenie1", QT_TRANSLATE_NOOP("AppText", "&Zobrazenie")),
        Open("Pohad1", QT_TRANSLATE_NOOP("AppText", "&Pohľad")),
        Radio("Prvpohad1", &A::firstViewAction, QT_TRANSLATE_NOOP("AppText", "&Prvý pohľad"), Qt::Key_F3, 7, true,
            &T::SwitchToFirstView),
        Radio("Druhpohad1", &A::secondViewAction, QT_TRANSLATE_NOOP("AppText", "&Druhý pohľad"), Qt::Key_F4, 7, false,
            &T::SwitchToSecondView),
        Close(),
        Open("Typ1", QT_TRANSLATE_NOOP("AppText", "&Typ zobrazenia")),
        Radio("Strun1", &A::matrixLayoutAction, QT_TRANSLATE_NOOP("AppText", "&Maticové"), Alt(Qt::Key_F1), 6, true,
            &T::ShowMatrixLayout),
        Radio("Pln1", &A::planetaryLayoutAction, QT_TRANSLATE_NOOP("AppText", "&Planetárne"), Alt(Qt::Key_F2), 6,
            false, &T::ShowPlanetaryLayout),
        Close(),
        Open("Triedenie1", QT_TRANSLATE_NOOP("AppText", "T&riedenie")),
        Radio("Meno1", &A::sortByNameAction, QT_TRANSLATE_NOOP("AppText", "&Meno"), Alt(Qt::Key_F5), 8, true,
            &T::SortFilesByName),
        Radio("Prpona1", &A::sortByExtensionAction, QT_TRANSLATE_NOOP("AppText", "Príp&ona"), Alt(Qt::Key_F6), 8,
            false, &T::SortFilesByExtension),
        Radio("as1", &A::sortByTimeAction, QT_TRANSLATE_NOOP("AppText", "Č&as"), Alt(Qt::Key_F7), 8, false,
            &T::SortFilesByTime),
        Radio("Vekos1", &A::sortBySizeAction, QT_TRANSLATE_NOOP("AppText", "V&eľkosť"), Alt(Qt::Key_F8), 8, false,
            &T::SortFilesBySize),
        Close(),
        Open("Objekty1", QT_TRANSLATE_NOOP("AppText", "&Objekty")),
        Check("Menoobjektu1", &A::namesAction, QT_TRANSLATE_NOOP("AppText", "&Meno objektu"), None, true,
            &T::ToggleNames),
        Check("Vekosobjektu1", &A::sizesAction, QT_TRANSLATE_NOOP("AppText", "&Veľkosť objektu"), None, true,
            &T::ToggleSizes),
        Check("Dtumvytvorenia1", &A::datesAction, QT_TRANSLATE_NOOP("AppText", "&Dátum vytvorenia objektu"), None,
            true, &T::ToggleDates),
        Check("Atribtyobjektu1", &A::attributeLabelsAction, QT_TRANSLATE_NOOP("AppText", "&Atribúty objektu"), None,
            true, &T::ToggleAttributeLabels),
        Line(),
        Check("Nahladyatypy1", &A::previewsAction, QT_TRANSLATE_NOOP("AppText", "&Náhľady a typy"), Alt(Qt::Key_I),
            false, &T::TogglePreviews),
        Close(),
        Check("Pozadie1", &A::skyAction, QT_TRANSLATE_NOOP("AppText", "Poz&adie"), None, true, &T::ToggleSky),
        Line(),
        Check("Logovacieokno", &A::logWindowAction, QT_TRANSLATE_NOOP("AppText", "&Logovacie okno"), Alt(Qt::Key_G),
            true, &T::ToggleLogWindow),
        Check("Sborovpanel1", &A::filePanelAction, QT_TRANSLATE_NOOP("AppText", "&Súborový panel"), Alt(Qt::Key_P),
            false, &T::ToggleFilePanel),
        Line(),
        Cmd("Znovunataj1", &A::reReadAction, QT_TRANSLATE_NOOP("AppText", "&Znovu načítaj"), Alt(Qt::Key_R),
            &T::ReReadView),
        Close(),
        Open("Nastavenie1", QT_TRANSLATE_NOOP("AppText", "&Nastavenie")),
        Open("Kamera1", QT_TRANSLATE_NOOP("AppText", "&Kamera")),
        Check("Automatickpohyb1", &A::autoMoveAction, QT_TRANSLATE_NOOP("AppText", "Automatický pohy&b"), Qt::Key_F11,
            true, &T::ToggleAutoMove),
        Check("Automatickpohad1", &A::autoLookAction, QT_TRANSLATE_NOOP("AppText", "Automatický pohľa&d"), Qt::Key_F12,
            true, &T::ToggleAutoLook),
        Close(),
        Open("Rozl1", QT_TRANSLATE_NOOP("AppText", "&Rozlíšenie")),
        Cmd("N1024x768vokne1", &A::size640x480Action, QT_TRANSLATE_NOOP("AppText", "640x480 v okne"), None,
            &T::ResizeTo640x480),
        Cmd("N1024x768Windowed", &A::size1024x768Action, QT_TRANSLATE_NOOP("AppText", "1024x768 v okne"), None,
            &T::ResizeTo1024x768),
        Cmd("N1600x1200Windowed", &A::size1600x1200Action, QT_TRANSLATE_NOOP("AppText", "1600x1200 v okne"), None,
            &T::ResizeTo1600x1200),
        Cmd("N1920x1050Windowed", &A::size1920x1050Action, QT_TRANSLATE_NOOP("AppText", "1920x1050 v okne"), None,
            &T::ResizeTo1920x1050),
        Close(),
        Open("OpenGL1", QT_TRANSLATE_NOOP("AppText", "Open&GL")),
        Open("Zobrazenie2", QT_TRANSLATE_NOOP("AppText", "&Zobrazenie")),
        Check("Zadnsteny1", &A::backFacesAction, QT_TRANSLATE_NOOP("AppText", "&Zadné steny"), None, false,
            &T::ToggleBackFaces),
        Line(),
        Radio("Hranov1", &A::edgesAction, QT_TRANSLATE_NOOP("AppText", "&Hranové"), None, 3, false, &T::ShowEdges),
        Radio("Plochov1", &A::facesAction, QT_TRANSLATE_NOOP("AppText", "&Plošné"), None, 3, true, &T::ShowFaces),
        Close(),
        Open("Textrovanie1", QT_TRANSLATE_NOOP("AppText", "&Textúrovanie")),
        Check("Povolen1", &A::texturingAction, QT_TRANSLATE_NOOP("AppText", "&Zapnuté"), Alt(Qt::Key_T), true,
            &T::ToggleTexturing),
        Line(),
        Radio("Obyajn1", &A::nearestFilterAction, QT_TRANSLATE_NOOP("AppText", "&Obyčajné"), None, 1, false,
            &T::UseNearestFilter),
        Radio("Linerne1", &A::linearFilterAction, QT_TRANSLATE_NOOP("AppText", "&Lineárne"), None, 1, true,
            &T::UseLinearFilter),
        Line(),
        Close(),
        Open("Osvetlenie1", QT_TRANSLATE_NOOP("AppText", "&Osvetlenie")),
        Check("Zapnut1", &A::lightingAction, QT_TRANSLATE_NOOP("AppText", "&Zapnuté"), Alt(Qt::Key_L), true,
            &T::ToggleLighting),
        Close(),
        Open("Blending1", QT_TRANSLATE_NOOP("AppText", "&Blending")),
        Check("Zapnut2", &A::blendingAction, QT_TRANSLATE_NOOP("AppText", "&Zapnuté"), Alt(Qt::Key_B), false,
            &T::ToggleBlending),
        Close(),
        Open("Tieovanie1", QT_TRANSLATE_NOOP("AppText", "T&ieňovanie")),
        Radio("Flat1", &A::flatShadingAction, QT_TRANSLATE_NOOP("AppText", "&Flat"), None, 2, false,
            &T::UseFlatShading),
        Radio("Smooth1", &A::smoothShadingAction, QT_TRANSLATE_NOOP("AppText", "&Smooth"), None, 2, true,
            &T::UseSmoothShading),
        Close(),
        Close(),
        Close(),
        Open("N7Zvyok1", QT_TRANSLATE_NOOP("AppText", "&Doplnky")),
        Cmd("Oprograme2", &A::helpAction, QT_TRANSLATE_NOOP("AppText", "&Help"), Qt::Key_F1, &T::ShowHelp),
        Cmd("Oprograme1", &A::aboutAction, QT_TRANSLATE_NOOP("AppText", "&O programe"), None, &T::ShowAbout),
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

    // Radio items of one group form an exclusive action group, so they show
    // as radio items and exclude each other however they get checked. The
    // group lets a click uncheck the checked item, as every other checkable
    // item does, so that the click can be undone alike. Qt unchecks the
    // item it displaces before it reports the newly checked one, so the
    // checked item of each group is followed here.
    void AddToGroup(QAction *action, int group)
    {
        QActionGroup *&actions = groups_[group];
        if (!actions) {
            actions = new QActionGroup(this);
            actions->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
        }
        actions->addAction(action);
        if (action->isChecked())
            checked_[group] = action;
        connect(action, &QAction::toggled, this, [this, action, group](bool on) {
            if (!on)
                return;
            displaced_[group] = {action, checked_[group]};
            checked_[group] = action;
        });
    }

    void UndoClick(QAction *action, int group, bool checkedNow)
    {
        if (!checkedNow) {
            action->setChecked(true);
            return;
        }
        auto displaced = displaced_.find(group);
        if (group && displaced != displaced_.end() && displaced->second.by == action && displaced->second.previous)
            displaced->second.previous->setChecked(true);
        action->setChecked(false);
    }

private:
    struct Displaced {
        QAction *by;
        QAction *previous;
    };
    std::map<int, QActionGroup *> groups_;
    std::map<int, QAction *> checked_;
    std::map<int, Displaced> displaced_;
};

QAction *AddMenuCommand(TForma &form, QMenu *menu, const MenuRow &row, MenuChecks &checks, KeypadShortcuts &keypad)
{
    QAction *action = menu->addAction(AppText::tr(row.caption));
    action->setObjectName(QString::fromUtf8(row.name));
    if (!keypad.Add(row.shortcut, action))
        action->setShortcut(row.shortcut);
    action->setCheckable(row.checkable);
    action->setChecked(row.checked);
    if (row.radioGroup)
        checks.AddToGroup(action, row.radioGroup);
    Handler handler = row.handler;
    int group = row.radioGroup;
    if (handler) {
        MainCommands &commands = form.Commands();
        QObject::connect(action, &QAction::triggered, &form,
                         [&commands, action, handler, group, &checks](bool checkedNow) {
            if (action->isCheckable())
                checks.UndoClick(action, group, checkedNow);
            (commands.*handler)();
        });
    }
    return action;
}

}  // namespace

void TForma::BuildMainMenu()
{
    auto *checks = new MenuChecks(this);
    auto *keypad = new KeypadShortcuts(*this);
    std::vector<QMenu *> open;
    for (const MenuRow &row : MenuTable()) {
        switch (row.kind) {
        case OpenSubmenu: {
            QString caption = AppText::tr(row.caption);
            QMenu *menu = open.empty() ? menuBar()->addMenu(caption) : open.back()->addMenu(caption);
            menu->setObjectName(QString::fromUtf8(row.name));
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
            actions_.*row.item = AddMenuCommand(*this, open.back(), row, *checks, *keypad);
            break;
        }
    }
}
