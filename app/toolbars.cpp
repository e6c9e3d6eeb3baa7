// The two toolbars, built from one table each: hint, picture, style, start
// state and the handler of every button.
#include "app/forma.h"
#include "app/maincommands.h"
#include "app/texts.h"

#include "panel/datapicture.h"
#include "panel/keyedpicture.h"

#include <QAction>
#include <QActionGroup>
#include <QImage>
#include <QPixmap>
#include <QToolBar>

namespace {

using Button = QAction *MainActions::*;
using Handler = void (MainCommands::*)();

enum Style { Plain, Check, Grouped };

struct ButtonRow {
    const char *name;  // the control's name in the form; null: a separator
    Button button = nullptr;
    const char *hint = nullptr;
    int image = 0;
    Style style = Plain;
    bool down = false;
    Handler handler = nullptr;  // null: wired by the command's own feature
};

const ButtonRow Gap{nullptr};

const std::vector<ButtonRow> &TopButtons()
{
    using T = MainCommands;
    using A = MainActions;
    static const std::vector<ButtonRow> rows = {
        {"ToolButton7", &A::matrixLayoutButton, QT_TRANSLATE_NOOP("AppText", "Maticové zobrazenie"), 0, Grouped, true,
            &T::ShowMatrixLayout},
        {"ToolButton8", &A::planetaryLayoutButton, QT_TRANSLATE_NOOP("AppText", "Planetárne zobrazenie"), 1, Grouped,
            false, &T::ShowPlanetaryLayout},
        Gap,
        {"ToolButton9", &A::autoMoveButton, QT_TRANSLATE_NOOP("AppText", "Automatický pohyb"), 2, Check, true,
            &T::ToggleAutoMove},
        {"ToolButton11", &A::autoLookButton, QT_TRANSLATE_NOOP("AppText", "Automatický pohľad"), 3, Check, true,
            &T::ToggleAutoLook},
        Gap,
        {"ToolButton14", &A::edgesButton, QT_TRANSLATE_NOOP("AppText", "Hranové zobrazenie"), 4, Grouped, false,
            &T::ShowEdges},
        {"ToolButton15", &A::facesButton, QT_TRANSLATE_NOOP("AppText", "Plošné zobrazenie"), 5, Grouped, true,
            &T::ShowFaces},
        Gap,
        {"ToolButton13", &A::backFacesButton, QT_TRANSLATE_NOOP("AppText", "Zobrazenie neviditeľných hrán"), 6, Check,
            false, &T::ToggleBackFaces},
        {"ToolButton17", &A::texturingButton, QT_TRANSLATE_NOOP("AppText", "Zobrazenie textúr objektov"), 7, Check,
            true, &T::ToggleTexturing},
        {"ToolButton18", &A::lightingButton, QT_TRANSLATE_NOOP("AppText", "Osvetlenie scény"), 8, Check, true,
            &T::ToggleLighting},
        Gap,
        {"ToolButton20", &A::namesButton, QT_TRANSLATE_NOOP("AppText", "Zobrazenie mien objektov"), 9, Check, true,
            &T::ToggleNames},
        {"ToolButton22", &A::sizesButton, QT_TRANSLATE_NOOP("AppText", "Zobrazenie veľkosti objektov"), 10, Check,
            true, &T::ToggleSizes},
        {"ToolButton23", &A::datesButton, QT_TRANSLATE_NOOP("AppText", "Zobrazenie dátumu vytvorenia objektov"), 11,
            Check, true, &T::ToggleDates},
        {"ToolButton24", &A::attributeLabelsButton, QT_TRANSLATE_NOOP("AppText", "Zobrazenie atribútov objektov"), 12,
            Check, true,
         &T::ToggleAttributeLabels},
        {"ToolButton25", &A::previewsButton, QT_TRANSLATE_NOOP("AppText", "Náhľady a typy súborov"), 15, Check, false,
            &T::TogglePreviews},
        Gap,
        {"ToolButton26", &A::firstViewButton, QT_TRANSLATE_NOOP("AppText", "Prvá záložka na disku"), 13, Grouped, true,
            &T::SwitchToFirstView},
        {"ToolButton27", &A::secondViewButton, QT_TRANSLATE_NOOP("AppText", "Druhá záložka na disku"), 14, Grouped,
            false, &T::SwitchToSecondView},
    };
    return rows;
}

const std::vector<ButtonRow> &BottomButtons()
{
    using T = MainCommands;
    using A = MainActions;
    static const std::vector<ButtonRow> rows = {
        {"ToolButton19", &A::attributesButton, QT_TRANSLATE_NOOP("AppText", "Zmena atribútov"), 0, Plain, false,
            &T::OpenAttributeDialog},
        Gap,
        {"ToolButton29", &A::markGroupButton, QT_TRANSLATE_NOOP("AppText", "Označ skupinu"), 1, Plain, false,
            &T::MarkGroupByMask},
        {"ToolButton30", &A::unmarkGroupButton, QT_TRANSLATE_NOOP("AppText", "Odoznač skupinu"), 2, Plain, false,
            &T::UnmarkGroupByMask},
        {"ToolButton31", &A::invertGroupButton, QT_TRANSLATE_NOOP("AppText", "Inevrtuj výber"), 3, Plain, false,
            &T::InvertAllMarks},
        Gap,
        {"ToolButton1", &A::copyButton, QT_TRANSLATE_NOOP("AppText", "Kopírovanie objektov"), 4, Plain, false,
            &T::CopyObjects},
        {"ToolButton2", &A::moveButton, QT_TRANSLATE_NOOP("AppText", "Premiestňovanie objektov"), 5, Plain, false,
            &T::MoveObjects},
        {"ToolButton3", &A::makeDirectoryButton, QT_TRANSLATE_NOOP("AppText", "Vytvorenie adresára"), 6, Plain, false,
            &T::MakeDirectory},
        {"ToolButton4", &A::deleteButton, QT_TRANSLATE_NOOP("AppText", "Zmazanie objektov"), 7, Plain, false,
            &T::DeleteObjects},
        Gap,
        {"ToolButton6", &A::sortByNameButton, QT_TRANSLATE_NOOP("AppText", "Zoradenie objektov podľa mena"), 8,
            Grouped, true, &T::SortFilesByName},
        {"ToolButton33", &A::sortByExtensionButton, QT_TRANSLATE_NOOP("AppText", "Zoradenie objektov podľa prípony"),
            9, Grouped, false,
         &T::SortFilesByExtension},
        {"ToolButton34", &A::sortByTimeButton, QT_TRANSLATE_NOOP("AppText",
            "Zoradenie objektov podľa dátumu vytvorenia"), 10, Grouped, false,
         &T::SortFilesByTime},
        {"ToolButton35", &A::sortBySizeButton, QT_TRANSLATE_NOOP("AppText", "Zoradenie objektov podľa veľkosti"), 11,
            Grouped, false,
         &T::SortFilesBySize},
        Gap,
        {"ObjBack", &A::backButton, QT_TRANSLATE_NOOP("AppText", "Postup o úroveň vyššie"), 12, Plain, false,
            &T::GoBack},
        {"ObjRoot", &A::driveLevelButton, QT_TRANSLATE_NOOP("AppText", "Výber disku"), 13, Plain, false,
            &T::ShowDriveLevel},
        Gap,
        {"ObjVlavo", &A::leftButton, QT_TRANSLATE_NOOP("AppText", "Posun na objekt vľavo"), 14, Plain, false,
            &T::MoveLeft},
        {"ObjDole", &A::downButton, QT_TRANSLATE_NOOP("AppText", "Posun na objekt dole"), 15, Plain, false,
            &T::MoveDown},
        {"ObjHore", &A::upButton, QT_TRANSLATE_NOOP("AppText", "Posun na objekt hore"), 16, Plain, false, &T::MoveUp},
        {"ObjVpravo", &A::rightButton, QT_TRANSLATE_NOOP("AppText", "Posun na objekt vpravo"), 17, Plain, false,
            &T::MoveRight},
        {"ObjUrob", &A::actButton, QT_TRANSLATE_NOOP("AppText", "Vykonanie akcie nad objektom"), 18, Plain, false,
            &T::ActOnCurrentObject},
    };
    return rows;
}

// Cuts picture number index out of a strip of 16 x 16 pictures; the colour
// of a picture's bottom-left pixel is its transparent background.
QIcon StripPicture(const QImage &strip, int index)
{
    if (strip.isNull())
        return {};
    return QIcon(KeyedPicture(strip.copy(index * 16, 0, 16, 16)));
}

// Neighbouring grouped buttons exclude each other, as a group.
void FillToolBar(TForma &form, MainActions &actions, QToolBar &bar, const std::vector<ButtonRow> &rows,
                 const QImage &strip)
{
    QActionGroup *group = nullptr;
    for (const ButtonRow &row : rows) {
        if (!row.button) {
            bar.addSeparator();
            group = nullptr;
            continue;
        }
        QAction *action = bar.addAction(StripPicture(strip, row.image), AppText::tr(row.hint));
        action->setToolTip(AppText::tr(row.hint));
        action->setCheckable(row.style != Plain);
        action->setChecked(row.down);
        if (row.style == Grouped) {
            if (!group)
                group = new QActionGroup(&bar);
            group->addAction(action);
        } else {
            group = nullptr;
        }
        if (Handler handler = row.handler) {
            MainCommands &commands = form.Commands();
            QObject::connect(action, &QAction::triggered, &form, [&commands, handler] { (commands.*handler)(); });
        }
        action->setObjectName(QString::fromUtf8(row.name));
        actions.*row.button = action;
    }
}

// name: what assistive technology calls the bar.
QToolBar *NewToolBar(QWidget *parent, const QString &name)
{
    auto *bar = new QToolBar(name, parent);
    bar->setAccessibleName(name);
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
    topToolBar_ = NewToolBar(centralWidget(), AppText::tr("Nástroje zobrazenia"));
    bottomToolBar_ = NewToolBar(bottomStack_, AppText::tr("Príkazy a pohyb"));
    FillToolBar(*this, actions_, *topToolBar_, TopButtons(), ReadDataPicture(QStringLiteral("toolbar/top.bmp")));
    FillToolBar(*this, actions_, *bottomToolBar_, BottomButtons(),
                ReadDataPicture(QStringLiteral("toolbar/bottom.bmp")));
}
