#pragma once

#include <string>

// Why a file operation failed, in words for its log line: the system's text
// for an errno, or our own for the failures no errno names (a source that
// changed while it was copied).
std::string FailureReason(int error);

// line followed by the reason for error: "line: reason".
std::string WithReason(const std::string &line, int error);
