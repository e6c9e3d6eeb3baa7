#pragma once

#include <functional>
#include <string>

// Runs work in a child process with a RAM disk (tmpfs, mount options as
// given) at mountPoint, in a mount namespace of its own, as root or as a
// user namespace's root. Returns the text work produced, or "skip" when
// the kernel allows no such mount here.
std::string WithRamDisk(const std::string &mountPoint, const std::string &options,
                        const std::function<std::string()> &work);
