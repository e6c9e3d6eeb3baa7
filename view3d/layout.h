#pragma once

#include "model/direntry.h"
#include "model/vec3.h"
#include "view3d/sceneplaces.h"

#include <span>

// The layout settings of the scene and the current depth, as one value the
// layout functions read.
struct LayoutSettings {
    bool matrixLayout = true;
    int matrixLastColumn = 10;
    float matrixSpacing = 5.8f;
    float levelGap = 20.0f;
    float orbitBaseRadius = 15.0f;
    int depth = 0;
};

// Running radius and turn angle (degrees) of the Planetary spiral. Each step
// widens the radius and turns by an angle that keeps the arc between
// neighbours nearly constant. The scene walks the same spiral to turn the
// entries along it.
struct SpiralWalk {
    explicit SpiralWalk(const LayoutSettings &settings);
    void Step();

    float radius;
    float angle = 0;

private:
    float growth_;
    float baseRadius_;
};

// Gives every entry's place its layoutPos in listing order (places holds
// one per entry); with fromAnchor, every drawPos first becomes anchor. An
// empty listing is left untouched.
void LayoutEntryPositions(const LayoutSettings &settings, std::span<const DirEntry *const> entries,
                          std::span<EntryPlace> places, bool fromAnchor, Vec3 anchor);

// Gives each of the drives its layoutPos; with resetDrawn, every drawPos
// first becomes the origin. Both spans hold one slot per drive.
void LayoutDrivePositions(const LayoutSettings &settings, std::span<Vec3> layoutPos, std::span<Vec3> drawPos,
                          bool resetDrawn);

// Trail records stand one level further along -z each in the Matrix layout,
// one level lower in the Planetary layout, already at their places: record
// k of the span at level k.
void LayoutTrailPositions(const LayoutSettings &settings, std::span<Place> trail);
