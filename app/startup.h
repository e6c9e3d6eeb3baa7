#pragma once

// Creates the windows in their fixed order (main window, file panel, the
// dialogs), each followed by its creation handler, and shows the main window.
void CreateWindows();
// Destroys them in the reverse order; the main window releases its
// rendering context first.
void DestroyWindows();
