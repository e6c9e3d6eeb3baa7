#pragma once

#include "fileops/operationreport.h"

#include <string>
#include <vector>

// Objects another program handed over (the clipboard, a drop): local
// paths and the entries that name nothing of this machine.
struct IncomingObjects {
    std::vector<std::string> paths;    // absolute, no trailing "/"
    std::vector<std::string> refused;  // as they came
    bool move = false;                 // a cut, or a drop with Shift
};

// Pastes the objects into directory (absolute, ending in "/") through the
// copy and move walks of the copy and move commands, with their log lines:
// never over anything that exists, with progress and Cancel. Refused
// entries, and nothing to paste, get a message. The caller reads the view
// again afterwards.
void PasteInto(const std::string &directory, const IncomingObjects &objects, OperationReport &report);

// A drop: the same, but objects that already lie in directory are left
// alone, so a drop onto the directory it came from does nothing. Returns
// false when nothing was done.
bool DropInto(const std::string &directory, IncomingObjects objects, OperationReport &report);
