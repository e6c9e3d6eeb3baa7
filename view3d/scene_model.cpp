// Where the scene meets the rest of the program: the objects it shows and
// the settings it follows, read from the listing, the drive table and the
// menus at the moment of a step or a pass, and the step itself.
#include "app/forma.h"
#include "view3d/keymap.h"
#include "view3d/layout.h"
#include "view3d/scene_model.h"

#include <QAction>
#include <algorithm>

SceneModel SceneModelOf(TForma &form)
{
    Navigator &nav = form.Nav();
    ListingModel &listing = nav.Listing();
    SceneModel model;
    model.entries = std::span<DirEntry *const>(listing.items.data(), size_t(std::max(listing.count, 0)));
    model.current = listing.HasCurrent() ? listing.current : -1;
    model.depth = nav.Depth();
    model.trail = std::span<const DirEntry>(listing.trail.data(), size_t(std::clamp(nav.Depth(), 0, TrailCapacity)));
    model.drives = &nav.Drives();
    model.anchor = &form.viewAnchor[size_t(nav.ActiveView())];
    return model;
}

SceneSettings SceneSettingsOf(const TForma &form)
{
    SceneSettings s;
    s.layout = LayoutSettingsOf(form);
    s.farPlane = form.farPlane;
    s.autoMove = form.Actions().autoMoveAction->isChecked();
    s.autoLook = form.Actions().autoLookAction->isChecked();
    s.texturing = form.Actions().texturingAction->isChecked();
    s.lighting = form.Actions().lightingAction->isChecked();
    s.sky = form.Actions().skyAction->isChecked();
    s.showNames = form.showNames;
    s.showAttributes = form.showAttributes;
    s.showSizes = form.showSizes;
    s.showDates = form.showDates;
    return s;
}

void TForma::StepScene()
{
    scene.Step(SceneModelOf(*this), SceneSettingsOf(*this));
    PrepareLabels();
}

// A few entries per step, so that a whole wall arriving at once spreads
// its building over some frames; the others draw glyph by glyph meanwhile.
void TForma::PrepareLabels()
{
    constexpr int BuildsPerStep = 64;
    const SceneModel model = SceneModelOf(*this);
    if (model.depth <= 0)
        return;
    const SceneSettings settings = SceneSettingsOf(*this);
    const StrokeFont font{glyphAdvance, glyphStrokes};
    int builds = 0;
    for (int i = 0; i < int(model.entries.size()) && builds < BuildsPerStep; ++i)
        if (Scene::LabelsShown(model, settings, scene.camera, i) &&
            labelLists.Prepare(i, *model.entries[size_t(i)], font))
            ++builds;
}

bool TForma::SceneMoving()
{
    const PointerState &pointer = scene.pointer;
    return scene.heldKeys.AnyKeyHeld() || pointer.lookDragActive || pointer.rightButtonDown ||
           !scene.AtRest(SceneModelOf(*this), SceneSettingsOf(*this));
}
