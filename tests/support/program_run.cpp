#include "tests/support/program_run.h"

#include <cstdlib>
#include <sys/wait.h>
#include <unistd.h>

std::string ReadToEnd(int fd)
{
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;)
        text.append(buffer, size_t(n));
    return text;
}

std::string RunProgram(const std::vector<std::string> &argv, const std::vector<std::string> &environment,
                       int *exitCode)
{
    int pipeFds[2];
    if (pipe(pipeFds) != 0)
        return "";
    pid_t child = fork();
    if (child == 0) {
        dup2(pipeFds[1], STDOUT_FILENO);
        close(pipeFds[0]);
        close(pipeFds[1]);
        for (const std::string &entry : environment)
            putenv(const_cast<char *>(entry.c_str()));
        std::vector<char *> args;
        for (const std::string &arg : argv)
            args.push_back(const_cast<char *>(arg.c_str()));
        args.push_back(nullptr);
        execvp(args[0], args.data());
        _exit(127);
    }
    close(pipeFds[1]);
    std::string output = ReadToEnd(pipeFds[0]);
    close(pipeFds[0]);
    int status = 0;
    if (child > 0)
        waitpid(child, &status, 0);
    if (exitCode)
        *exitCode = child > 0 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return output;
}
