// The switches of the OpenGL, Objekty and camera menus and their toolbar
// twins. Each command sets the scene view's switch; the menu item and its
// button follow the switch's state.
#include "app/forma.h"
#include "app/maincommands.h"

#include "app/scenepreviews.h"
#include "panel/fmmanazer.h"
#include "view3d/sceneview.h"

#include <QAction>
#include <QDBusConnection>

namespace {

// The items that show a switch: the menu item and its button (null where
// there is none) that are checked while it is on, and for a choice of two
// the item and button checked while it is off.
struct SwitchItems {
    RenderSwitch which;
    QAction *MainActions::*onItem;
    QAction *MainActions::*onButton;
    QAction *MainActions::*offItem;
    QAction *MainActions::*offButton;
};

using A = MainActions;
constexpr SwitchItems SwitchTable[] = {
    {RenderSwitch::Texturing, &A::texturingAction, &A::texturingButton, nullptr, nullptr},
    {RenderSwitch::Lighting, &A::lightingAction, &A::lightingButton, nullptr, nullptr},
    {RenderSwitch::Blending, &A::blendingAction, nullptr, nullptr, nullptr},
    {RenderSwitch::BackFaces, &A::backFacesAction, &A::backFacesButton, nullptr, nullptr},
    {RenderSwitch::Edges, &A::edgesAction, &A::edgesButton, &A::facesAction, &A::facesButton},
    {RenderSwitch::LinearFilter, &A::linearFilterAction, nullptr, &A::nearestFilterAction, nullptr},
    {RenderSwitch::SmoothShading, &A::smoothShadingAction, nullptr, &A::flatShadingAction, nullptr},
    {RenderSwitch::Sky, &A::skyAction, nullptr, nullptr, nullptr},
    {RenderSwitch::AutoMove, &A::autoMoveAction, &A::autoMoveButton, nullptr, nullptr},
    {RenderSwitch::AutoLook, &A::autoLookAction, &A::autoLookButton, nullptr, nullptr},
    {RenderSwitch::Names, &A::namesAction, &A::namesButton, nullptr, nullptr},
    {RenderSwitch::Sizes, &A::sizesAction, &A::sizesButton, nullptr, nullptr},
    {RenderSwitch::Dates, &A::datesAction, &A::datesButton, nullptr, nullptr},
    {RenderSwitch::Attributes, &A::attributeLabelsAction, &A::attributeLabelsButton, nullptr, nullptr},
    {RenderSwitch::Previews, &A::previewsAction, &A::previewsButton, nullptr, nullptr},
};

// A choice of two is shown by checking the chosen one; its group unchecks
// the other.
void ShowState(const MainActions &actions, QAction *MainActions::*onItem, QAction *MainActions::*offItem, bool on)
{
    if (!onItem)
        return;
    if (offItem)
        (actions.*(on ? onItem : offItem))->setChecked(true);
    else
        (actions.*onItem)->setChecked(on);
}

}  // namespace

void TForma::ShowSwitch(RenderSwitch which)
{
    const bool on = SwitchOn(View().Switches(), which);
    for (const SwitchItems &items : SwitchTable) {
        if (items.which != which)
            continue;
        ShowState(actions_, items.onItem, items.offItem, on);
        ShowState(actions_, items.onButton, items.offButton, on);
    }
    if (which == RenderSwitch::Previews)
        ShowPreviews(on);
}

// The file panel's type icons follow the switch; the scene's pictures come
// from the desktop's thumbnail cache, made at the first use.
void TForma::ShowPreviews(bool on)
{
    if (filePanel_)
        filePanel_->ShowTypeIcons(on);
    if (on && !scenePreviews_)
        scenePreviews_ =
            std::make_unique<ScenePreviews>(View(), platform::DesktopThumbnailRoot(), QDBusConnection::sessionBus());
}

void MainCommands::Toggle(RenderSwitch which) { form_.View().SetSwitch(which, !SwitchOn(form_.View().Switches(), which)); }

void MainCommands::ToggleTexturing() { Toggle(RenderSwitch::Texturing); }
void MainCommands::ToggleLighting() { Toggle(RenderSwitch::Lighting); }
void MainCommands::ToggleBlending() { Toggle(RenderSwitch::Blending); }
void MainCommands::ToggleBackFaces() { Toggle(RenderSwitch::BackFaces); }
void MainCommands::ToggleSky() { Toggle(RenderSwitch::Sky); }
void MainCommands::ToggleAutoMove() { Toggle(RenderSwitch::AutoMove); }
void MainCommands::ToggleAutoLook() { Toggle(RenderSwitch::AutoLook); }
void MainCommands::ToggleNames() { Toggle(RenderSwitch::Names); }
void MainCommands::ToggleSizes() { Toggle(RenderSwitch::Sizes); }
void MainCommands::ToggleDates() { Toggle(RenderSwitch::Dates); }
void MainCommands::ToggleAttributeLabels() { Toggle(RenderSwitch::Attributes); }
void MainCommands::TogglePreviews() { Toggle(RenderSwitch::Previews); }
void MainCommands::UseNearestFilter() { form_.View().SetSwitch(RenderSwitch::LinearFilter, false); }
void MainCommands::UseLinearFilter() { form_.View().SetSwitch(RenderSwitch::LinearFilter, true); }
void MainCommands::UseFlatShading() { form_.View().SetSwitch(RenderSwitch::SmoothShading, false); }
void MainCommands::UseSmoothShading() { form_.View().SetSwitch(RenderSwitch::SmoothShading, true); }
void MainCommands::ShowEdges() { form_.View().SetSwitch(RenderSwitch::Edges, true); }
void MainCommands::ShowFaces() { form_.View().SetSwitch(RenderSwitch::Edges, false); }
