#pragma once

#include <string>

// Creates the windows in their fixed order (main window, file panel, the
// dialogs), each followed by its creation handler, opens startDirectory
// (absolute, ending in "/") in the first view unless it is empty, and shows
// the main window.
void CreateWindows(const std::string &startDirectory = std::string());
// Destroys them in the reverse order; the main window releases its
// rendering context first.
void DestroyWindows();
