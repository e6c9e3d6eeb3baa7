#pragma once

#include <string>
#include <vector>

namespace platform {

// Starts a program detached from this process (it outlives it and is never
// waited for), with workingDir as its working directory. argv[0] is the
// program: a path, or a name searched on PATH when it holds no "/". Every
// argument is passed as it is, byte for byte, with no shell in between.
// Returns 0 when the program was started, else the errno of the failure
// (a working directory that cannot be entered, a program that cannot be run).
int StartDetached(const std::vector<std::string> &argv, const std::string &workingDir);

// True for a regular file (links followed) this user may execute.
bool IsExecutableFile(const std::string &path);

}  // namespace platform
