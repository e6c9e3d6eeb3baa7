#include "tests/support/ordinary_user.h"

#include <sys/wait.h>
#include <unistd.h>

namespace {
constexpr uid_t NobodyId = 65534;
}

std::string RunAsOrdinaryUser(const std::function<std::string()> &body)
{
    int channel[2];
    if (pipe(channel) != 0)
        return "child failed";
    pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        if (geteuid() == 0 && (setgid(NobodyId) != 0 || setuid(NobodyId) != 0))
            _exit(1);
        const std::string text = body();
        size_t written = 0;
        while (written < text.size()) {
            ssize_t n = write(channel[1], text.data() + written, text.size() - written);
            if (n <= 0)
                _exit(1);
            written += size_t(n);
        }
        _exit(0);
    }
    close(channel[1]);
    std::string text;
    char buffer[4096];
    ssize_t n;
    while (child > 0 && (n = read(channel[0], buffer, sizeof buffer)) > 0)
        text.append(buffer, size_t(n));
    close(channel[0]);
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return "child failed";
    return text;
}
