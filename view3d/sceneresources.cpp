#include "view3d/sceneresources.h"

#include "platform/datafiles.h"

SceneResources::SceneResources(Log log, MakeCurrent makeCurrent)
    : log_(std::move(log)), makeCurrent_(std::move(makeCurrent))
{
    const QString root = DataRoot();
    picturesAhead_.Start(root);
    glyphsAhead_.Start(root);
}
