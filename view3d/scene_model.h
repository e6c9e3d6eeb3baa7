#pragma once

#include "view3d/scene.h"

class SceneView;

// The objects the scene shows and the settings it follows, as the
// navigator's listing and drive table and the view's places, switches and
// layout hold them now.
SceneModel SceneModelOf(SceneView &view);
SceneSettings SceneSettingsOf(const SceneView &view);
