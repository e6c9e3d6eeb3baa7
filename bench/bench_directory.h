#pragma once

#include <fcntl.h>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

// A directory of a new, unique name under base, made for this run alone,
// so two runs at once (or another user's files) never meet in it. Its path
// ends in "/".
inline std::string MakeUniqueDirectory(const std::string &base = "/tmp")
{
    std::string pattern = base + "/orvanto-bench-XXXXXX";
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a directory under " + base);
    return pattern + "/";
}

// A fresh directory under base that a benchmark fills with its entries;
// removed with everything in it when the benchmark ends.
class BenchDirectory {
public:
    explicit BenchDirectory(const std::string &base = "/tmp") : path_(MakeUniqueDirectory(base)) {}
    ~BenchDirectory()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    BenchDirectory(const BenchDirectory &) = delete;
    BenchDirectory &operator=(const BenchDirectory &) = delete;

    // The directory's path, ending in "/".
    const std::string &Path() const { return path_; }
    // The same without the closing "/".
    std::string Root() const { return path_.substr(0, path_.size() - 1); }

    // A file of size bytes (a hole) at name below the directory.
    void AddFile(const std::string &name, off_t size = 0) const
    {
        std::string full = path_ + name;
        int fd = open(full.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        bool made = fd >= 0 && ftruncate(fd, size) == 0;
        if (fd >= 0)
            close(fd);
        if (!made)
            throw std::runtime_error("cannot create " + full);
    }
    void AddDir(const std::string &name) const
    {
        if (mkdir((path_ + name).c_str(), 0755) != 0)
            throw std::runtime_error("cannot create " + path_ + name);
    }

private:
    std::string path_;
};
