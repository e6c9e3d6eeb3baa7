#pragma once

#include <string>
#include <vector>

// Runs another program (argv[0] looked up in PATH) with extra environment
// entries ("NAME=value") and returns what it wrote to its standard output;
// safe in a forked child, where no toolkit process helper may be used.
// exitCode gets its exit status, -1 when it did not end normally.
std::string RunProgram(const std::vector<std::string> &argv, const std::vector<std::string> &environment,
                       int *exitCode = nullptr);

// Everything that can still be read from fd, until its writers close it; fd
// stays open.
std::string ReadToEnd(int fd);
