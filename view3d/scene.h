#pragma once

#include "model/direntry.h"
#include "model/drivetable.h"
#include "model/vec3.h"
#include "view3d/cameramath.h"
#include "view3d/filepictures.h"
#include "view3d/sceneplaces.h"
#include "view3d/keymap.h"
#include "view3d/layout.h"
#include "view3d/scene_rules.h"

#include <cstdint>
#include <span>

// The 3D view's own state and the one step per frame that moves it. Drawing
// (the render and the picking pass) reads this state and changes nothing.

// The picture an entry shows on its box, as the last step found it; entry
// tells which listed record it was found for.
struct EntryPicture {
    const DirEntry *entry = nullptr;
    FilePictureLook look;
};

// The objects a frame shows, as the model holds them, and their places as
// the view keeps them. The step moves their drawn places (and the active
// view's anchor); drawing only reads them.
struct SceneModel {
    std::span<const DirEntry *const> entries;  // the listing; shown while depth > 0
    std::span<EntryPlace> places;        // one per entry
    int current = -1;                    // index into entries, -1 for none
    std::span<const DirEntry> trail;     // records 0 ... depth - 1
    std::span<const Place> trailPlaces;  // one per trail record
    int depth = 0;
    const DriveTable *drives = nullptr;
    ScenePlaces::Drives *drivePlaces = nullptr;
    Vec3 *anchor = nullptr;  // the active view's anchor
    std::span<const EntryPicture> pictures;  // by entry; empty while files show no pictures

    bool HasCurrent() const { return current >= 0 && current < int(entries.size()); }
};

// How many drives, trail boxes and entries a pass draws, in that order of
// their pick identifiers.
struct DrawnCounts {
    int32_t drives = 0, trail = 0, entries = 0;
};
DrawnCounts DrawnCountsOf(const SceneModel &model);

// The settings the step and the passes read, taken from the menus and the
// layout at the moment of the frame.
struct SceneSettings {
    LayoutSettings layout;
    float farPlane = 500.0f;
    bool autoMove = true, autoLook = true;
    bool texturing = true, lighting = true, sky = true;
    bool showNames = true, showAttributes = true, showSizes = true, showDates = true;
    bool previews = false;
};

// The camera: the position, heading and speeds the drivers move, and the
// view vectors of the last camera step.
struct CameraState : CameraRig {
    CameraState() { cameraPos = {0.5f, 0.5f, 0.5f}; }
    ViewVectors view;
};

// The mouse and the keyboard camera mode as the input handlers leave them,
// and what the last click picked.
struct PointerState {
    int32_t mouseX = 0, mouseY = 0;        // client pixels, from moves and presses
    int32_t lastDragX = 0, lastDragY = 0;  // the previous drag event
    bool leftButtonDown = false;           // a left press on the scene not yet released
    bool lookDragActive = false;           // a left-button drag is turning the view
    bool rightButtonDown = false;          // the right button flies the camera
    bool ctrlCameraMode = false;           // Ctrl held at the last keyboard camera step, no zoom made
    int32_t pickedIndex = -1;              // the last picked identifier - 1
    DrawnCounts picked;                    // the counts the last pick decoded with
};

class Scene {
public:
    CameraState camera;
    PointerState pointer;
    HeldKeys heldKeys;
    float spinAngle = 0;          // degrees the drives have turned
    bool objectsSettled = true;   // the current object has nearly arrived

    // One frame's movement: the camera step, every drive and entry a step
    // closer to its place, the anchor following the current object, the
    // settled flag, and the spin turned on by spinDegrees.
    void Step(const SceneModel &model, const SceneSettings &settings, float spinDegrees);

    // Whether a step would move nothing but the spin (and with it the
    // sway): every object at its place, the camera at its goal and heading,
    // no speed left.
    bool AtRest(const SceneModel &model, const SceneSettings &settings) const;

    // The drawn place of the current object (the current entry inside a
    // directory, the current drive at the drive level); false for none.
    static bool CurrentObjectPosition(const SceneModel &model, Vec3 &position);

    // Whether entry i shows its labels: the current entry always, the others
    // once near their place and near the camera.
    static bool LabelsShown(const SceneModel &model, const SceneSettings &settings, const CameraState &camera, int i);

    // Auto-move and auto-look towards the current object, then the view
    // vectors; the first part of Step.
    void CameraStep(const SceneModel &model, const SceneSettings &settings);

private:
    bool DrivenByHand() const;

    EasingDice easingDice_;
};
