#pragma once

#include <string>

namespace platform {

// Opens the directory at path (ending in "/") for reading. A path too long
// for the kernel to take whole is walked component by component from
// driveRoot, so depth is not limited by PATH_MAX. Returns the descriptor, or
// -1 with errno set.
int OpenDirectory(const std::string &path, const std::string &driveRoot);

}  // namespace platform
