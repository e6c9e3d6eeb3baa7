// The time from exec to the end of the first drawn frame: of the program's
// own start-up (all that main() does) against two minimal Qt programs of
// the same build: one that opens a bare OpenGL window of the same size and
// format, clears it and swaps, and a main window of the same kind as the
// program's (a menu bar, two toolbars, a status bar and that OpenGL window
// in its middle) that draws the same one frame. Each is this benchmark
// started anew with a mode of its own; each tells the moment its first
// frame was swapped through a pipe, on the clock the starting side read
// just before the exec. The three take turns. Goals: at most 1.15 against
// the main window, at most 1.4 against the bare window, with and without a
// session bus: with --session-bus all three run on one bus of their own
// (dbus-run-session), where GVfs's services start during the first round,
// which is not counted, as on a desktop where they run already.
//
// Run: xvfb-run -a -s "-screen 0 1920x1200x24" env LIBGL_ALWAYS_SOFTWARE=1 bench_startup [--session-bus] [RUNS]
#include "app/forma.h"
#include "app/programrun.h"
#include "app/startup.h"
#include "bench/bench_common.h"
#include "view3d/sceneview.h"
#include "view3d/glsurface.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QOpenGLContext>
#include <QPixmap>
#include <QStatusBar>
#include <QSurfaceFormat>
#include <QTimer>
#include <QToolBar>
#include <QWindow>
#include <GL/gl.h>
#include <array>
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

int BareWindowProgram(int argc, char **argv, int fd)
{
    QApplication app(argc, argv);
    ClearingWindow window(fd);
    window.resize(1024, 768);
    window.show();
    return app.exec();
}

// A toolbar of buttons, each with a picture of its own colour and a hint.
void FillToolBar(QToolBar &bar, int buttons)
{
    for (int i = 0; i < buttons; ++i) {
        QPixmap picture(16, 16);
        picture.fill(QColor::fromHsv(i * 360 / buttons, 200, 200));
        bar.addAction(QIcon(picture), QStringLiteral("Button %1").arg(i + 1))->setCheckable(i % 2 == 0);
    }
}

// A main window of the program's kind: menus of a few items each, a toolbar
// above the OpenGL window and one below it, and a status bar of four panels.
int MainWindowProgram(int argc, char **argv, int fd)
{
    QApplication app(argc, argv);
    QMainWindow window;
    for (const char *menuName : {"&File", "&Edit", "&View", "&Go", "&Options", "&Help"}) {
        QMenu *menu = window.menuBar()->addMenu(QString::fromLatin1(menuName));
        for (int item = 1; item <= 8; ++item)
            menu->addAction(QStringLiteral("Item %1").arg(item), QKeySequence(Qt::CTRL | Qt::Key(Qt::Key_A + item)));
    }
    std::array<QToolBar *, 2> bars = {new QToolBar(&window), new QToolBar(&window)};
    FillToolBar(*bars[0], 20);
    FillToolBar(*bars[1], 24);
    window.addToolBar(Qt::TopToolBarArea, bars[0]);
    window.addToolBar(Qt::BottomToolBarArea, bars[1]);
    for (int panel = 0; panel < 4; ++panel)
        window.statusBar()->addWidget(new QLabel(QStringLiteral("Panel %1").arg(panel + 1)));
    window.setCentralWidget(QWidget::createWindowContainer(new ClearingWindow(fd)));
    window.resize(1024, 768);
    window.show();
    return app.exec();
}

// The program's start-up as main() runs it, with no arguments of its own;
// the first frame is noticed within a millisecond of its swap.
int Program(char *programName, int fd)
{
    QTimer watch;
    auto watchFirstFrame = [&watch, fd](ProgramWindows &windows) {
        SceneView &view = windows.Main().View();
        watch.setTimerType(Qt::PreciseTimer);
        QObject::connect(&watch, &QTimer::timeout, [&view, fd] {
            if (view.FramesDrawn() > 0)
                ReportFirstFrame(fd);
        });
        watch.start(1);
    };
    char *arguments[] = {programName, nullptr};
    return RunProgram(1, arguments, watchFirstFrame);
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

// This benchmark run anew with the given runs, under dbus-run-session.
int RunOnSessionBusOfItsOwn(const char *self, const char *runs)
{
    std::vector<char *> args = {const_cast<char *>("dbus-run-session"), const_cast<char *>("--"),
                                const_cast<char *>(self), const_cast<char *>(runs), nullptr};
    if (!runs)
        args[3] = nullptr;
    execvp(args[0], args.data());
    std::perror("dbus-run-session");
    return 1;
}

}  // namespace

int main(int argc, char **argv)
{
    if (argc == 3 && std::strcmp(argv[1], "--bare-window") == 0)
        return BareWindowProgram(argc, argv, std::atoi(argv[2]));
    if (argc == 3 && std::strcmp(argv[1], "--main-window") == 0)
        return MainWindowProgram(argc, argv, std::atoi(argv[2]));
    if (argc == 3 && std::strcmp(argv[1], "--program") == 0)
        return Program(argv[0], std::atoi(argv[2]));
    const char *self = "/proc/self/exe";
    char path[4096] = {};
    const ssize_t length = readlink(self, path, sizeof path - 1);
    if (length > 0)
        self = path;
    if (argc > 1 && std::strcmp(argv[1], "--session-bus") == 0)
        return RunOnSessionBusOfItsOwn(self, argc > 2 ? argv[2] : nullptr);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 11;
    const std::array<const char *, 3> modes = {"--program", "--main-window", "--bare-window"};
    for (const char *mode : modes)
        TimeToFirstFrame(self, mode);  // the libraries and the disk cache warm for all
    std::array<std::vector<double>, 3> times;
    // Each run starts with another of the three, so that none always follows the same.
    for (int run = 0; run < runs; ++run)
        for (size_t turn = 0; turn < modes.size(); ++turn) {
            const size_t mode = (size_t(run) + turn) % modes.size();
            times[mode].push_back(TimeToFirstFrame(self, modes[mode]));
        }
    const double program = Median(times[0]), mainWindow = Median(times[1]), bare = Median(times[2]);
    const char *bus = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    std::printf("exec to the end of the first frame, median of %d runs each, %s\n", runs,
                bus && *bus ? "with a session bus" : "without a session bus");
    std::printf("  the program:                          %8.1f ms\n", program);
    std::printf("  a minimal main window with OpenGL:    %8.1f ms\n", mainWindow);
    std::printf("  a bare Qt OpenGL window:              %8.1f ms\n", bare);
    std::printf("  ratio against the main window: %.2f (goal <= 1.15)\n", program / mainWindow);
    std::printf("  ratio against the bare window: %.2f (goal <= 1.4)\n", program / bare);
    return 0;
}
