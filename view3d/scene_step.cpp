// The one step per frame that moves the scene: the camera follows the
// current object, every object eases towards its place, the anchor follows
// the current object and the drives spin.
#include "view3d/scene.h"

#include <algorithm>
#include <cmath>

namespace {

// Closer than this on every axis an object counts as arrived: a thousandth
// of a unit is far below a pixel at any distance the camera keeps.
constexpr float RestDistance = 1e-3f;
// A camera step that moves the camera less than this, or turns it by less
// than this many degrees, changes nothing that shows.
constexpr float RestCameraMove = 1e-4f;

bool Arrived(Vec3 drawPos, Vec3 layoutPos)
{
    // An object within a few float steps of a far place may never get
    // closer: a step that changes nothing has arrived as well.
    return WithinOnEveryAxis(layoutPos - drawPos, RestDistance) || EasedTowards(drawPos, layoutPos, 0) == drawPos;
}

bool CameraStill(const CameraState &before, const CameraState &after)
{
    return WithinOnEveryAxis(after.cameraPos - before.cameraPos, RestCameraMove) &&
           std::fabs(after.heading.yaw - before.heading.yaw) < RestCameraMove &&
           std::fabs(after.heading.pitch - before.heading.pitch) < RestCameraMove;
}

bool SpeedsAtRest(const CameraRig &rig)
{
    return rig.liftSpeed == 0 && rig.depthSpeed == 0 && rig.strafeSpeed == 0 && rig.forwardSpeed == 0 &&
           rig.turnSpeed == 0 && rig.tiltSpeed == 0 && rig.flySpeed == 0;
}

}  // namespace

DrawnCounts DrawnCountsOf(const SceneModel &model)
{
    DrawnCounts counts;
    counts.drives = model.drives ? model.drives->driveCount : 0;
    counts.trail = std::max(model.depth - 1, 0);
    counts.entries = model.depth > 0 ? int32_t(model.entries.size()) : 0;
    return counts;
}

bool Scene::CurrentObjectPosition(const SceneModel &model, Vec3 &position)
{
    if (model.depth > 0) {
        if (!model.HasCurrent())
            return false;
        position = model.places[size_t(model.current)].drawPos;
        return true;
    }
    const DriveTable &drives = *model.drives;
    if (drives.currentDrive < 0 || drives.currentDrive >= drives.driveCount)
        return false;
    position = model.drivePlaces->drawPos[size_t(drives.currentDrive)];
    return true;
}

bool Scene::LabelsShown(const SceneModel &model, const SceneSettings &settings, const CameraState &camera, int i)
{
    if (i == model.current)
        return true;
    const Place &e = model.places[size_t(i)];
    return LabelsVisible(settings.layout.matrixLayout, e.layoutPos - e.drawPos, e.drawPos - camera.cameraPos,
                         settings.layout.levelGap);
}

bool Scene::DrivenByHand() const
{
    return pointer.lookDragActive || pointer.rightButtonDown || pointer.ctrlCameraMode;
}

void Scene::CameraStep(const SceneModel &model, const SceneSettings &settings)
{
    Vec3 target;
    const bool hasTarget = CurrentObjectPosition(model, target);
    if (hasTarget && settings.autoMove && !DrivenByHand() && objectsSettled) {
        Vec3 goal = AutoMoveGoal(target, camera.cameraPos,
                                 {settings.layout.matrixLayout, model.depth, camera.followDistance});
        camera.cameraPos = AutoMoveStep(camera.cameraPos, goal);
    }
    if (hasTarget && settings.autoLook && !DrivenByHand())
        camera.heading = AutoLookStep(camera.heading, camera.view.eye, target);
    camera.view = BuildViewVectors(camera.cameraPos, camera.heading);
}

void Scene::Step(const SceneModel &model, const SceneSettings &settings, float spinDegrees)
{
    CameraStep(model, settings);
    const DriveTable &drives = *model.drives;
    ScenePlaces::Drives &drivePlaces = *model.drivePlaces;
    for (int i = 0; i < drives.driveCount; ++i)
        drivePlaces.drawPos[size_t(i)] =
            EasedTowards(drivePlaces.drawPos[size_t(i)], drivePlaces.layoutPos[size_t(i)], easingDice_.Roll());
    if (model.depth > 0) {
        for (EntryPlace &entry : model.places)
            entry.drawPos = EasedTowards(entry.drawPos, entry.layoutPos, easingDice_.Roll());
        if (model.HasCurrent()) {
            const Place &current = model.places[size_t(model.current)];
            *model.anchor = current.layoutPos;
            objectsSettled = ObjectSettled(current.layoutPos, current.drawPos, settings.layout.levelGap);
        }
    } else {
        if (drives.currentDrive >= 0 && drives.currentDrive < drives.driveCount)
            *model.anchor = drivePlaces.layoutPos[size_t(drives.currentDrive)];
        objectsSettled = true;
    }
    spinAngle += spinDegrees;
}

bool Scene::AtRest(const SceneModel &model, const SceneSettings &settings) const
{
    if (!SpeedsAtRest(camera))
        return false;
    const DriveTable &drives = *model.drives;
    const ScenePlaces::Drives &drivePlaces = *model.drivePlaces;
    for (int i = 0; i < drives.driveCount; ++i)
        if (!Arrived(drivePlaces.drawPos[size_t(i)], drivePlaces.layoutPos[size_t(i)]))
            return false;
    for (const EntryPlace &entry : model.places)
        if (!Arrived(entry.drawPos, entry.layoutPos))
            return false;
    Scene trial = *this;
    trial.CameraStep(model, settings);
    return CameraStill(camera, trial.camera);
}
