#pragma once

#include "model/direntry.h"

#include <span>
#include <string>

// Rebuilds the path trail from a directory path (ending in "/") walked on
// the drive whose root is driveRoot ("/", "/home/"). Record 0 stands for the
// drive root, named like the root without its closing "/" ("/home"), or "/"
// for the root file system; one record per directory below it follows.
// Returns the number of records, the depth of the path; 0 for an empty path.
// Never writes past the trail: a path with more components than the trail
// holds keeps its first trail.size() records and returns trail.size().
int BuildTrail(std::span<DirEntry> trail, const std::string &driveRoot, const std::string &path);

// The name of trail record 0 for a drive root.
std::string RootRecordName(const std::string &driveRoot);
