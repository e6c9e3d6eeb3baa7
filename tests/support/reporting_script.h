#pragma once

#include <string>

// Writes an executable shell script at path that writes its working
// directory and its arguments ($0 first), one a line, and then "end" to the
// file marker.
void WriteReportingScript(const std::string &path, const std::string &marker);
// The marker's text once a reporting script has written all of it, or what
// stands there after five seconds.
std::string ReadReport(const std::string &marker);
