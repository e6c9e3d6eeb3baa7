#pragma once

#include <QFlags>

// What a change of the navigator's state touched, for receivers that only
// refresh what they show (a frame, the command availability) whatever
// changed: each narrow signal of the navigator is followed by stateChanged
// with its aspect.
enum class StateAspect {
    Entries = 0x1,        // entriesReset: the listing was refilled
    Current = 0x2,        // currentChanged
    Depth = 0x4,          // depthChanged
    CurrentDrive = 0x8,   // currentDriveChanged
    ActiveView = 0x10,    // activeViewChanged
    Marks = 0x20,         // marksChanged
    Drives = 0x40,        // drivesFound
    Entry = 0x80,         // entryChanged: one entry's attributes
    Location = 0x100,     // locationShown
};
Q_DECLARE_FLAGS(StateAspects, StateAspect)
Q_DECLARE_OPERATORS_FOR_FLAGS(StateAspects)
