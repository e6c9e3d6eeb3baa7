#pragma once

#include <string>

namespace platform {

// Whether the directory at path (absolute, ending in "/") is gone: removed,
// or something else than a directory in its place. GVfs's file bridge keeps
// opening a directory of a network place for a while after its server lost
// it, but reading its entries then fails: that counts as gone too.
bool DirectoryGone(const std::string &path);

}  // namespace platform
