#include "view3d/layout.h"

#include <cmath>

SpiralWalk::SpiralWalk(const LayoutSettings &settings)
    : radius(settings.orbitBaseRadius),
      growth_(settings.matrixLastColumn / 25.0f),
      baseRadius_(settings.orbitBaseRadius)
{
}

void SpiralWalk::Step()
{
    radius += growth_;
    angle += 20 * baseRadius_ / radius;
}

namespace {

// Entries stand in rows of matrixLastColumn + 1 cells; each deeper level
// stands levelGap further back and 2 units further right.
Vec3 MatrixCell(const LayoutSettings &s, int column, int row)
{
    return {s.matrixSpacing * column + 2 * s.depth, -s.matrixSpacing * row, -s.depth * s.levelGap};
}

void LayoutMatrix(const LayoutSettings &s, std::span<EntryPlace> places)
{
    int column = 0, row = 0;
    for (EntryPlace &place : places) {
        if (column > s.matrixLastColumn) {
            column = 0;
            ++row;
        }
        place.layoutPos = MatrixCell(s, column, row);
        ++column;
    }
}

// ".." stands just in front of the axis; the others follow the spiral, which
// sinks by half its radius below the level.
void LayoutPlanetary(const LayoutSettings &s, std::span<const DirEntry *const> entries, std::span<EntryPlace> places)
{
    SpiralWalk spiral(s);
    float levelY = -s.depth * s.levelGap;
    for (size_t i = 0; i < places.size(); ++i) {
        Vec3 &layoutPos = places[i].layoutPos;
        if (entries[i]->IsParent()) {
            layoutPos = {0, levelY - spiral.radius / 3, -1};
            continue;
        }
        spiral.Step();
        float a = spiral.angle * DegToRad;
        layoutPos = {spiral.radius * std::sin(a), levelY - spiral.radius / 2, -spiral.radius * std::cos(a)};
    }
}

}  // namespace

void LayoutEntryPositions(const LayoutSettings &settings, std::span<const DirEntry *const> entries,
                          std::span<EntryPlace> places, bool fromAnchor, Vec3 anchor)
{
    if (places.empty())
        return;
    if (fromAnchor) {
        for (EntryPlace &place : places)
            place.drawPos = anchor;
    }
    if (settings.matrixLayout)
        LayoutMatrix(settings, places);
    else
        LayoutPlanetary(settings, entries, places);
}

// Matrix: a column going down from the origin. Planetary: a circle divided
// into one slot more than there are drives, in whole degrees.
void LayoutDrivePositions(const LayoutSettings &settings, std::span<Vec3> layoutPos, std::span<Vec3> drawPos,
                          bool resetDrawn)
{
    int n = int(layoutPos.size());
    for (int i = 0; i < n; ++i) {
        if (resetDrawn)
            drawPos[i] = {};
        if (settings.matrixLayout) {
            layoutPos[i] = {0, -1.15f * settings.matrixSpacing * i, 0};
        } else {
            float a = float((360 * i) / (n + 1)) * DegToRad;
            layoutPos[i] = {settings.orbitBaseRadius * std::sin(a), 0, -settings.orbitBaseRadius * std::cos(a)};
        }
    }
}

void LayoutTrailPositions(const LayoutSettings &settings, std::span<Place> trail)
{
    for (size_t level = 0; level < trail.size(); ++level) {
        const float offset = -float(level) * settings.levelGap;
        trail[level].layoutPos = settings.matrixLayout ? Vec3{0, 0, offset} : Vec3{0, offset, 0};
        trail[level].drawPos = trail[level].layoutPos;
    }
}
