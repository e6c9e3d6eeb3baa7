#pragma once

#include <ctime>
#include <string>

// A fresh temporary directory, removed with everything in it at the end;
// made under base (a directory of the file system the test needs).
class ScratchDir {
public:
    explicit ScratchDir(const std::string &base = "/tmp");
    ~ScratchDir();
    ScratchDir(const ScratchDir &) = delete;
    ScratchDir &operator=(const ScratchDir &) = delete;

    const std::string &Path() const { return path_; }  // ends in "/"
    // Creates a file of the given size (sparse) and last-write time (0 = now);
    // name may contain "/" to put it into a subdirectory made before.
    std::string AddFile(const std::string &name, long long size = 0, time_t mtime = 0) const;
    std::string AddDir(const std::string &name) const;  // returns its path with "/"

private:
    std::string path_;
};

// Whether the two paths lie on one file system (a test that needs two
// skips where the RAM disk is no file system of its own).
bool OnOneFileSystem(const std::string &a, const std::string &b);
