#include "tests/support/scratch_dir.h"

#include "tests/support/tree_support.h"

#include <fcntl.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

ScratchDir::ScratchDir(const std::string &base)
{
    std::string pattern = base + "/orvanto-test-XXXXXX";
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("mkdtemp failed in " + base);
    chmod(pattern.c_str(), 0755);
    path_ = pattern + "/";
}

ScratchDir::~ScratchDir()
{
    // Also trees a test left deep, locked or full of links.
    RemoveTree(path_);
}

std::string ScratchDir::AddFile(const std::string &name, long long size, time_t mtime) const
{
    std::string full = path_ + name;
    int fd = open(full.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0 || ftruncate(fd, size) != 0)
        throw std::runtime_error("cannot create " + full);
    close(fd);
    SetModificationTime(full, mtime);
    return full;
}

std::string ScratchDir::AddDir(const std::string &name) const
{
    std::string full = path_ + name;
    if (mkdir(full.c_str(), 0755) != 0)
        throw std::runtime_error("cannot create " + full);
    return full + "/";
}

bool OnOneFileSystem(const std::string &a, const std::string &b)
{
    struct stat first {}, second {};
    return stat(a.c_str(), &first) == 0 && stat(b.c_str(), &second) == 0 && first.st_dev == second.st_dev;
}
