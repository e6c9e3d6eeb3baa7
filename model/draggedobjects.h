#pragma once

#include <string>
#include <vector>

class Navigator;

// The objects a drag out of the listing carries, as full paths: every
// marked entry when the entry at index is marked, else that entry alone;
// nothing for "..", an index outside the listing or the drive level.
std::vector<std::string> DraggedObjects(const Navigator &navigator, int index);
