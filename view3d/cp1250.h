#pragma once

#include <string>
#include <string_view>

// Converts a name as the file system reports it (UTF-8 bytes, possibly
// invalid) to Windows-1250 bytes, the code page of the 3D font. Characters
// Windows-1250 lacks and every byte that is not part of a well-formed UTF-8
// sequence become "?".
std::string Utf8ToCp1250(std::string_view utf8);
