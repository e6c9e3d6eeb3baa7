#pragma once

#include <optional>
#include <string>

// Percent-encoding of paths as URIs and the trash's info files write them:
// every byte but the unreserved characters and "/" becomes %XX, so any
// bytes of a name (spaces, newlines, invalid UTF-8) travel unchanged.
namespace platform {

std::string PercentEncodePath(const std::string &path);

// The bytes a percent-encoded text stands for; nothing when an escape is
// malformed or stands for a NUL byte, which no path can hold.
std::optional<std::string> PercentDecode(const std::string &text);

}  // namespace platform
