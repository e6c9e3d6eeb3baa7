#pragma once

#include <functional>

namespace platform {

// Calls found(name, kind) for every name of the open directory dirFd but "."
// and "..", from the directory's start and in the order the file system
// returns them; kind is what the directory tells (DT_DIR, DT_REG, DT_LNK...
// or DT_UNKNOWN). dirFd stays open and keeps its own read position. Returns
// 0, or the errno of a failed read (the names read before it were reported).
int ForEachName(int dirFd, const std::function<void(const char *name, unsigned char kind)> &found);

}  // namespace platform
