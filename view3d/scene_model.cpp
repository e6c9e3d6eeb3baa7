// Where the scene meets the navigator: the objects it shows and the
// settings it follows, read from the listing, the drive table, the view's
// places and switches at the moment of a step or a pass, and the step
// itself.
#include "view3d/scene_model.h"

#include "view3d/sceneview.h"

#include <algorithm>

SceneModel SceneModelOf(SceneView &view)
{
    const Navigator &nav = view.Nav();
    const ListingModel &listing = nav.Listing();
    ScenePlaces &places = view.places_;
    const size_t count = size_t(std::max(listing.count, 0));
    const size_t depth = size_t(std::clamp(nav.Depth(), 0, TrailCapacity));
    SceneModel model;
    model.entries = std::span<const DirEntry *const>(listing.items.data(), count);
    model.places = std::span<EntryPlace>(places.entries.data(), count);
    model.current = listing.HasCurrent() ? listing.current : -1;
    model.depth = nav.Depth();
    model.trail = std::span<const DirEntry>(listing.trail.data(), depth);
    model.trailPlaces = std::span<const Place>(places.trail.data(), depth);
    model.drives = &nav.Drives();
    model.drivePlaces = &places.drives;
    model.anchor = &view.viewAnchor_[size_t(nav.ActiveView())];
    if (view.switches_.previews)
        model.pictures = view.entryPictures_;
    return model;
}

SceneSettings SceneSettingsOf(const SceneView &view)
{
    const RenderSwitches &switches = view.Switches();
    SceneSettings s;
    s.layout = view.Layout();
    s.farPlane = view.FarPlane();
    s.autoMove = switches.autoMove;
    s.autoLook = switches.autoLook;
    s.texturing = switches.texturing;
    s.lighting = switches.lighting;
    s.sky = switches.sky;
    s.showNames = switches.showNames;
    s.showAttributes = switches.showAttributes;
    s.showSizes = switches.showSizes;
    s.showDates = switches.showDates;
    s.previews = switches.previews;
    return s;
}

void SceneView::StepScene()
{
    scene_.Step(SceneModelOf(*this), SceneSettingsOf(*this), spinClock_.Advance());
    PrepareLabels();
    PreparePictures();
}

// A few entries per step, so that a whole wall arriving at once spreads
// its building over some frames; the others draw glyph by glyph meanwhile.
void SceneView::PrepareLabels()
{
    constexpr int BuildsPerStep = 64;
    const SceneModel model = SceneModelOf(*this);
    if (model.depth <= 0)
        return;
    const SceneSettings settings = SceneSettingsOf(*this);
    const LabelFont font = resources_.Font();
    int builds = 0;
    for (int i = 0; i < int(model.entries.size()) && builds < BuildsPerStep; ++i)
        if (Scene::LabelsShown(model, settings, scene_.camera, i) &&
            resources_.labelLists.Prepare(i, *model.entries[size_t(i)], font))
            ++builds;
}

bool SceneView::Settling()
{
    const PointerState &pointer = scene_.pointer;
    return scene_.heldKeys.AnyKeyHeld() || pointer.lookDragActive || pointer.rightButtonDown ||
           !scene_.AtRest(SceneModelOf(*this), SceneSettingsOf(*this));
}
