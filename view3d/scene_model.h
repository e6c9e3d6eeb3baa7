#pragma once

#include "view3d/scene.h"

class TForma;

// The objects the scene shows and the settings it follows, as the main
// window, the listing and the drive table hold them now.
SceneModel SceneModelOf(TForma &form);
SceneSettings SceneSettingsOf(const TForma &form);
