#pragma once

// What the file benchmarks share: running a tool as its own process, and
// trees of small files to work on.
#include <fcntl.h>
#include <stdexcept>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// Runs argv[0] with its arguments, no shell, its output thrown away when
// quiet; throws when it does not end with 0.
inline void RunTool(const std::vector<std::string> &argv, bool quiet = false)
{
    pid_t child = fork();
    if (child == 0) {
        int nowhere = quiet ? open("/dev/null", O_WRONLY) : -1;
        if (nowhere >= 0)
            dup2(nowhere, STDOUT_FILENO);
        std::vector<char *> args;
        for (const std::string &arg : argv)
            args.push_back(const_cast<char *>(arg.c_str()));
        args.push_back(nullptr);
        execvp(args[0], args.data());
        _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error(argv[0] + " failed");
}

// root with dirs directories of files files of 1 KiB each.
inline void MakeSmallFiles(const std::string &root, int dirs, int files)
{
    mkdir(root.c_str(), 0755);
    const std::string content(1024, 'x');
    for (int d = 0; d < dirs; ++d) {
        const std::string dir = root + "/dir" + std::to_string(d);
        mkdir(dir.c_str(), 0755);
        for (int f = 0; f < files; ++f) {
            const std::string path = dir + "/file" + std::to_string(f) + ".txt";
            int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
            const bool written = fd >= 0 && write(fd, content.data(), content.size()) == ssize_t(content.size());
            if (fd >= 0)
                close(fd);
            if (!written)
                throw std::runtime_error("cannot write " + path);
        }
    }
}
