#pragma once

#include "model/navigator.h"

#include <string>
#include <vector>

// The drives of a machine with these mount points, as the platform finds
// them in its mount table, with a probe that asks nothing of the machine the
// tests run on: the root file system first, then a fixed drive at each of
// roots (directories ending in "/").
DriveSource TestDrives(const std::vector<std::string> &roots = {});
