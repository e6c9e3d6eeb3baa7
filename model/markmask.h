#pragma once

#include <string>

// Whether an entry named name matches the mark mask: the mask "*" matches
// every name; otherwise the name's extension (the text after its last ".";
// a name without a dot has none, a name ending in a dot an empty one)
// upper-cased must equal the upper-cased mask. No other character is a
// wildcard, and the mask is compared with the bare extension, without a dot.
bool MatchesMarkMask(const std::string &name, const std::string &mask);
