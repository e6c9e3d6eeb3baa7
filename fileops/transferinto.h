#pragma once

#include "fileops/operationreport.h"
#include "platform/trash.h"

#include <string>
#include <vector>

// Objects another program handed over (the clipboard, a drop): local
// paths and the entries that name nothing of this machine.
struct IncomingObjects {
    std::vector<std::string> paths;    // absolute, no trailing "/"
    std::vector<std::string> refused;  // as they came
    bool move = false;                 // a cut, or a drop with Shift
};

// What a paste or a drop did.
struct PasteOutcome {
    bool tried = false;      // something was to be pasted
    bool transferred = false;  // at least one object was copied or moved
};

// Pastes the objects into directory (absolute, ending in "/") through the
// copy and move walks of the copy and move commands, with their log lines
// and progress and Cancel. For an object whose name exists there the user
// chooses (OperationReport::AskConflict): leave it, keep both (a free name
// beside, "notes (2).txt"), replace (the one there goes to the trash of
// places first, so it can be had back), merge a directory into the one
// there, or stop; an answer for all holds for the rest of its kind.
// Refused entries, and nothing to paste, get a message; so does a paste
// that did not do everything: how many objects failed of how many, and the
// first reasons. The caller reads the view again afterwards.
PasteOutcome PasteInto(const std::string &directory, const IncomingObjects &objects, OperationReport &report,
                       const platform::TrashPlaces &places);

// A drop: the same, but objects that already lie in directory are left
// alone, so a drop onto the directory it came from does nothing.
PasteOutcome DropInto(const std::string &directory, IncomingObjects objects, OperationReport &report,
                      const platform::TrashPlaces &places);
