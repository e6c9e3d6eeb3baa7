#pragma once

#include <functional>
#include <string>

// Runs body in a child process as the user nobody when the tests run as
// root (root reads everything, so permission cases need an ordinary user),
// as the current user otherwise, and returns the text body returned; a
// child that could not change user or died returns "child failed".
std::string RunAsOrdinaryUser(const std::function<std::string()> &body);
