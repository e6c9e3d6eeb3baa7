#pragma once

#include <functional>
#include <string>
#include <sys/types.h>

// Helpers of the file operation tests: building and inspecting real trees,
// removing any tree (deep, locked, with links) and running a piece of work
// as an unprivileged user.

// Removes path with everything below it, descriptor by descriptor: giving
// directories back their permissions on the way, never following a link,
// at any depth.
void RemoveTree(const std::string &path);

// Writes a file with the given content (mode 0644) and last-write time
// (0 = now); returns its path.
std::string WriteFile(const std::string &path, const std::string &content, time_t mtime = 0);
// Sets the last-write (and access) time of path; 0 leaves it as it is.
void SetModificationTime(const std::string &path, time_t mtime);
// The whole content of a file; "<missing>" when it cannot be read.
std::string ReadFile(const std::string &path);
// A short digest of a file's content, or "<missing>".
std::string ContentHash(const std::string &path);

// Builds a chain of directories name/name/... levels deep below dir (which
// exists), one descriptor at a time so the path may exceed the kernel's
// longest path, with a file "leaf" holding content at the bottom.
void MakeDeepTree(const std::string &dir, const std::string &name, int levels, const std::string &content);
// The path (ending in "/") of the directory levels deep in such a chain.
std::string DeepTreePath(const std::string &dir, const std::string &name, int levels);
// Counts the levels of such a chain and reads the leaf at its bottom.
int DeepTreeLevels(const std::string &dir, const std::string &name, std::string &leafContent);

// Every object below dir as "relative path" lines in sorted order, each
// with its kind: "d" directory, "l -> target" link, "f <hash> <mode>" file.
std::string DescribeTree(const std::string &dir);

// True when the tests run as root, which passes every permission check.
bool RunningAsRoot();
// Gives the tree at path to the user that unprivileged work runs as.
void HandOverToUnprivileged(const std::string &path);
// Runs work in a forked child process and returns the text it produced, or
// a line starting with "child failed" when the child did not end normally.
std::string RunInChild(const std::function<std::string()> &work);
// Runs work in a child process as the user nobody when the tests run as
// root (else as the tests' own user) and returns the text it produced, or
// a line starting with "child failed" when it did not end normally.
std::string RunUnprivileged(const std::function<std::string()> &work);
