// The time from exec to the end of the first drawn frame: of the program's
// own start-up (the application object and its windows, as app/main.cpp
// makes them) against a minimal Qt program of the same build that opens one
// OpenGL window of the same size and format, clears it and swaps. Both are
// this benchmark started anew with a mode of its own; each tells the moment
// its first frame was swapped through a pipe, on the clock the starting
// side read just before the exec. The two take turns. Goal: at most 1.3.
//
// Run: xvfb-run -a -s "-screen 0 1920x1200x24" env LIBGL_ALWAYS_SOFTWARE=1 bench_startup [RUNS]
#include "app/application.h"
#include "bench/bench_common.h"
#include "bench/running_program.h"
#include "view3d/glsurface.h"

#include <QApplication>
#include <QOpenGLContext>
#include <QSurfaceFormat>
#include <QTimer>
#include <QWindow>
#include <GL/gl.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace {

double MonotonicMilliseconds()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// Tells the starting side the moment of the first frame, and ends at once.
[[noreturn]] void ReportFirstFrame(int fd)
{
    const double now = MonotonicMilliseconds();
    if (write(fd, &now, sizeof now) != ssize_t(sizeof now))
        _exit(1);
    _exit(0);
}

// One OpenGL window that clears itself when first shown.
class ClearingWindow : public QWindow {
public:
    explicit ClearingWindow(int fd) : fd_(fd)
    {
        setSurfaceType(QSurface::OpenGLSurface);
        setFormat(SceneSurfaceFormat());
    }

protected:
    void exposeEvent(QExposeEvent *) override
    {
        if (!isExposed())
            return;
        QOpenGLContext context;
        context.setFormat(requestedFormat());
        if (!context.create() || !context.makeCurrent(this))
            _exit(1);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        context.swapBuffers(this);
        glFinish();
        ReportFirstFrame(fd_);
    }

private:
    int fd_;
};

int MinimalProgram(int argc, char **argv, int fd)
{
    QApplication app(argc, argv);
    ClearingWindow window(fd);
    window.resize(1024, 768);
    window.show();
    return app.exec();
}

// The program's start-up as app/main.cpp does it; the first frame is
// noticed within a millisecond of its swap.
int Program(int argc, char **argv, int fd)
{
    OrvantoApplication app(argc, argv);
    CreateWindows();
    QTimer watch;
    watch.setTimerType(Qt::PreciseTimer);
    QObject::connect(&watch, &QTimer::timeout, [fd] {
        if (View().FramesDrawn() > 0)
            ReportFirstFrame(fd);
    });
    watch.start(1);
    return app.exec();
}

// Starts this benchmark in the given mode; returns the milliseconds from
// just before the exec to its first frame.
double TimeToFirstFrame(const char *self, const char *mode)
{
    int pipeFds[2];
    if (pipe(pipeFds) != 0)
        std::exit(1);
    const std::string fd = std::to_string(pipeFds[1]);
    std::vector<char *> args = {const_cast<char *>(self), const_cast<char *>(mode), const_cast<char *>(fd.c_str()),
                                nullptr};
    const double start = MonotonicMilliseconds();
    pid_t child = 0;
    if (posix_spawn(&child, self, nullptr, nullptr, args.data(), environ) != 0)
        std::exit(1);
    close(pipeFds[1]);
    double firstFrame = 0;
    const bool told = read(pipeFds[0], &firstFrame, sizeof firstFrame) == ssize_t(sizeof firstFrame);
    close(pipeFds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!told) {
        std::fprintf(stderr, "%s drew no frame\n", mode);
        std::exit(1);
    }
    return firstFrame - start;
}

}  // namespace

int main(int argc, char **argv)
{
    if (argc == 3 && std::strcmp(argv[1], "--minimal") == 0)
        return MinimalProgram(argc, argv, std::atoi(argv[2]));
    if (argc == 3 && std::strcmp(argv[1], "--program") == 0)
        return Program(argc, argv, std::atoi(argv[2]));
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 11;
    const char *self = "/proc/self/exe";
    char path[4096] = {};
    const ssize_t length = readlink(self, path, sizeof path - 1);
    if (length > 0)
        self = path;
    TimeToFirstFrame(self, "--minimal");  // the libraries and the disk cache warm for both
    TimeToFirstFrame(self, "--program");
    std::vector<double> program, minimal;
    for (int run = 0; run < runs; ++run) {
        const bool programFirst = run % 2 == 0;
        for (int turn = 0; turn < 2; ++turn) {
            if ((turn == 0) == programFirst)
                program.push_back(TimeToFirstFrame(self, "--program"));
            else
                minimal.push_back(TimeToFirstFrame(self, "--minimal"));
        }
    }
    const double p = Median(program), m = Median(minimal);
    std::printf("exec to the end of the first frame, median of %d runs each\n", runs);
    std::printf("  the program:                    %8.1f ms\n", p);
    std::printf("  a minimal Qt OpenGL window:     %8.1f ms\n", m);
    std::printf("  ratio: %.2f (goal <= 1.3)\n", p / m);
    return 0;
}
