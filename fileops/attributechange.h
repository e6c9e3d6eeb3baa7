#pragma once

#include "fileops/operationreport.h"
#include "fileops/viewtargets.h"

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

// The three states of an attribute box.
enum class BoxState { Empty, Ticked, Grayed };

struct AttributeBox {
    BoxState state = BoxState::Grayed;
    bool allowGrayed = false;  // clicks may bring the box back to grayed
};

// The four boxes in the order archive, read-only, hidden, system.
inline constexpr std::array<uint32_t, 4> BoxBits = {0x20, 0x01, 0x02, 0x04};
using AttributeBoxes = std::array<AttributeBox, 4>;

// The boxes as the dialog opens over the targets: ticked where all have the
// attribute, empty where none has it, grayed where they differ (the only
// case that may return to grayed) or where there is no target.
AttributeBoxes OpenAttributeBoxes(const ViewTargets &view);

// The attribute word an entry gets from the box states.
uint32_t ApplyBoxes(uint32_t attr, const std::array<BoxState, 4> &states);

// Writes the boxes onto the targets of this moment, in index order, and
// returns each target's new bits for the listing: the bits asked for, or,
// where the file system refused (told in the log), the bits it now holds.
std::vector<std::pair<int, uint32_t>> ChangeAttributes(const ViewTargets &view,
                                                       const std::array<BoxState, 4> &states,
                                                       OperationReport &report);
