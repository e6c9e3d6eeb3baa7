#pragma once

#include "view3d/sceneview.h"

// The scene view's insides for writing, for tests and benchmarks that set a
// scene up in place (a camera put somewhere, a place moved, the frame
// loop's flags): the view itself hands them out read-only.
struct SceneViewInsides {
    SceneView &view;

    Scene &State() { return view.scene_; }
    ScenePlaces &Places() { return view.places_; }
    SceneResources &Resources() { return view.resources_; }
    FrameLoopState &Loop() { return view.loop_; }
    // The switches as the scene reads them, set without what SetSwitch does
    // with them (the previews' pictures stay when their switch is cleared).
    RenderSwitches &Switches() { return view.switches_; }
    Vec3 &ViewAnchor(ViewNumber which) { return view.viewAnchor_[size_t(which)]; }
};

inline SceneViewInsides Insides(SceneView &view) { return {view}; }
