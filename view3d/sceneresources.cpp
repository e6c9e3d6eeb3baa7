#include "view3d/sceneresources.h"

SceneResources::SceneResources(Log log, MakeCurrent makeCurrent)
    : log_(std::move(log)), makeCurrent_(std::move(makeCurrent))
{
}
