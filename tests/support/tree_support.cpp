#include "tests/support/tree_support.h"
#include "tests/support/program_run.h"

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <functional>
#include <grp.h>
#include <sstream>
#include <stdexcept>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr uid_t NobodyId = 65534;

std::vector<std::string> NamesIn(int dirFd)
{
    std::vector<std::string> names;
    int own = openat(dirFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR *dir = own < 0 ? nullptr : fdopendir(own);
    if (!dir)
        return names;
    while (dirent *found = readdir(dir)) {
        std::string name = found->d_name;
        if (name != "." && name != "..")
            names.push_back(name);
    }
    closedir(dir);
    return names;
}

void RemoveBelow(int dirFd)
{
    for (const std::string &name : NamesIn(dirFd)) {
        struct stat st {};
        if (fstatat(dirFd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        if (S_ISDIR(st.st_mode)) {
            fchmodat(dirFd, name.c_str(), 0700, 0);
            int child = openat(dirFd, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            if (child >= 0) {
                RemoveBelow(child);
                close(child);
            }
            unlinkat(dirFd, name.c_str(), AT_REMOVEDIR);
        } else {
            unlinkat(dirFd, name.c_str(), 0);
        }
    }
}

std::string Hash(const std::string &data)
{
    uint64_t h = 1469598103934665603ull;
    for (unsigned char c : data)
        h = (h ^ c) * 1099511628211ull;
    char text[17];
    snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(h));
    return text;
}

void Describe(int dirFd, const std::string &prefix, std::vector<std::string> &lines)
{
    for (const std::string &name : NamesIn(dirFd)) {
        std::string rel = prefix + name;
        struct stat st {};
        if (fstatat(dirFd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        if (S_ISDIR(st.st_mode)) {
            lines.push_back(rel + " d");
            int child = openat(dirFd, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            if (child >= 0) {
                Describe(child, rel + "/", lines);
                close(child);
            }
        } else if (S_ISLNK(st.st_mode)) {
            std::string target(4096, '\0');
            ssize_t n = readlinkat(dirFd, name.c_str(), target.data(), target.size());
            target.resize(n < 0 ? 0 : size_t(n));
            lines.push_back(rel + " l -> " + target);
        } else if (S_ISREG(st.st_mode)) {
            std::string content;
            int fd = openat(dirFd, name.c_str(), O_RDONLY | O_CLOEXEC);
            char buffer[65536];
            for (ssize_t n; fd >= 0 && (n = read(fd, buffer, sizeof buffer)) > 0;)
                content.append(buffer, size_t(n));
            if (fd >= 0)
                close(fd);
            char mode[8];
            snprintf(mode, sizeof mode, "%04o", unsigned(st.st_mode & 07777));
            lines.push_back(rel + " f " + Hash(content) + " " + mode);
        } else {
            lines.push_back(rel + " special");
        }
    }
}

}  // namespace

void RemoveTree(const std::string &path)
{
    struct stat st {};
    if (lstat(path.c_str(), &st) != 0)
        return;
    if (!S_ISDIR(st.st_mode)) {
        unlink(path.c_str());
        return;
    }
    chmod(path.c_str(), 0700);
    int fd = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd >= 0) {
        RemoveBelow(fd);
        close(fd);
    }
    rmdir(path.c_str());
}

std::string WriteFile(const std::string &path, const std::string &content, time_t mtime)
{
    int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0 || write(fd, content.data(), content.size()) != ssize_t(content.size()))
        throw std::runtime_error("cannot write " + path);
    close(fd);
    SetModificationTime(path, mtime);
    return path;
}

void SetModificationTime(const std::string &path, time_t mtime)
{
    if (!mtime)
        return;
    struct timespec times[2] = {{mtime, 0}, {mtime, 0}};
    if (utimensat(AT_FDCWD, path.c_str(), times, 0) != 0)
        throw std::runtime_error("cannot set the time of " + path);
}

std::string ReadFile(const std::string &path)
{
    int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return "<missing>";
    std::string content;
    char buffer[65536];
    for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;)
        content.append(buffer, size_t(n));
    close(fd);
    return content;
}

std::string ContentHash(const std::string &path)
{
    std::string content = ReadFile(path);
    return content == "<missing>" ? content : Hash(content);
}

void MakeDeepTree(const std::string &dir, const std::string &name, int levels, const std::string &content)
{
    int fd = open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    for (int level = 0; level < levels && fd >= 0; ++level) {
        mkdirat(fd, name.c_str(), 0755);
        int next = openat(fd, name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        close(fd);
        fd = next;
    }
    if (fd < 0)
        throw std::runtime_error("cannot build the deep tree");
    int leaf = openat(fd, "leaf", O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (leaf < 0 || write(leaf, content.data(), content.size()) != ssize_t(content.size()))
        throw std::runtime_error("cannot write the deep leaf");
    close(leaf);
    close(fd);
}

std::string DeepTreePath(const std::string &dir, const std::string &name, int levels)
{
    std::string path = dir;
    for (int level = 0; level < levels; ++level)
        path += name + "/";
    return path;
}

int DeepTreeLevels(const std::string &dir, const std::string &name, std::string &leafContent)
{
    int fd = open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    int levels = 0;
    for (int next; fd >= 0 && (next = openat(fd, name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) >= 0;) {
        close(fd);
        fd = next;
        ++levels;
    }
    leafContent = "<missing>";
    int leaf = fd < 0 ? -1 : openat(fd, "leaf", O_RDONLY | O_CLOEXEC);
    if (leaf >= 0) {
        leafContent.clear();
        char buffer[4096];
        for (ssize_t n; (n = read(leaf, buffer, sizeof buffer)) > 0;)
            leafContent.append(buffer, size_t(n));
        close(leaf);
    }
    if (fd >= 0)
        close(fd);
    return levels;
}

std::string DescribeTree(const std::string &dir)
{
    std::vector<std::string> lines;
    int fd = open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return "<missing>";
    Describe(fd, "", lines);
    close(fd);
    std::sort(lines.begin(), lines.end());
    std::string text;
    for (const std::string &line : lines)
        text += line + "\n";
    return text;
}

bool RunningAsRoot()
{
    return geteuid() == 0;
}

void HandOverToUnprivileged(const std::string &path)
{
    if (!RunningAsRoot())
        return;
    std::function<void(int)> handOver = [&](int dirFd) {
        for (const std::string &name : NamesIn(dirFd)) {
            fchownat(dirFd, name.c_str(), NobodyId, NobodyId, AT_SYMLINK_NOFOLLOW);
            int child = openat(dirFd, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            if (child >= 0) {
                handOver(child);
                close(child);
            }
        }
    };
    chown(path.c_str(), NobodyId, NobodyId);
    int fd = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd >= 0) {
        handOver(fd);
        close(fd);
    }
}

std::string RunInChild(const std::function<std::string()> &work)
{
    int pipeFds[2];
    if (pipe(pipeFds) != 0)
        return "child failed: no pipe";
    pid_t child = fork();
    if (child < 0)
        return "child failed: no fork";
    if (child == 0) {
        close(pipeFds[0]);
        std::string result = work();
        for (size_t written = 0; written < result.size();) {
            ssize_t n = write(pipeFds[1], result.data() + written, result.size() - written);
            if (n <= 0)
                _exit(11);
            written += size_t(n);
        }
        _exit(0);
    }
    close(pipeFds[1]);
    std::string result = ReadToEnd(pipeFds[0]);
    close(pipeFds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return "child failed with status " + std::to_string(status) + "\n" + result;
    return result;
}

std::string RunUnprivileged(const std::function<std::string()> &work)
{
    return RunInChild([&] {
        if (RunningAsRoot() && (setgroups(0, nullptr) != 0 || setgid(NobodyId) != 0 || setuid(NobodyId) != 0))
            return std::string("child failed: cannot become nobody");
        // As any process a user starts: its own /proc entries are its own.
        prctl(PR_SET_DUMPABLE, 1);
        return work();
    });
}
