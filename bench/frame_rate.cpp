// Frames drawn and the process's CPU time per second of the running program
// under the virtual display: at the drive level (the drives spin), in a
// directory whose objects have arrived, while another application has the
// focus, and minimized. Goals: at most 60 frames/s at the drive level, at
// most 3 % of one core in the settled directory, close to nothing inactive
// or minimized.
//
// Run: xvfb-run -a -s "-screen 0 1920x1200x24" env LIBGL_ALWAYS_SOFTWARE=1 bench_frame_rate
// The benchmark starts openbox on the display when it is installed, so that
// a window manager activates and minimizes the window as on a desktop.
#include "app/application.h"
#include "bench/running_program.h"
#include "bench/bench_directory.h"
#include "bench/event_loop.h"
#include "view3d/framepacer.h"
#include "view3d/glsurface.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <cstdio>
#include <ctime>
#include <stdexcept>
#include <string>

namespace {

constexpr int PhaseMilliseconds = 10000;
constexpr int DirectoryFiles = 500;

double ProcessCpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

bool Active() { return QGuiApplication::applicationState() == Qt::ApplicationActive; }

struct Phase {
    double seconds = 0;
    int frames = 0;
    double cpuSeconds = 0;
};

Phase Measure()
{
    const int frames = View().FramesDrawn();
    const double cpu = ProcessCpuSeconds();
    QElapsedTimer clock;
    clock.start();
    RunFor(PhaseMilliseconds);
    return {double(clock.nsecsElapsed()) / 1e9, View().FramesDrawn() - frames, ProcessCpuSeconds() - cpu};
}

void Print(const char *what, const Phase &p, const char *goal)
{
    std::printf("%-34s %6.1f frames/s  %6.2f %% of one core  (%d frames, %.2f s CPU in %.1f s)  %s\n", what,
                p.frames / p.seconds, 100 * p.cpuSeconds / p.seconds, p.frames, p.cpuSeconds, p.seconds, goal);
}

// DirectoryFiles empty files in a directory of their own.
void FillDirectory(const BenchDirectory &directory)
{
    for (int i = 0; i < DirectoryFiles; ++i)
        directory.AddFile("subor_" + std::to_string(i) + ".txt");
}

// The frame loop asleep for a while: nothing moves any more.
bool WaitForRest()
{
    QElapsedTimer asleep;
    asleep.start();
    return WaitFor(
        [&asleep] {
            if (View().Pacer().Awake())
                asleep.restart();
            return asleep.elapsed() > 300;
        },
        60000);
}

}  // namespace

int main(int argc, char **argv)
{
    OrvantoApplication app(argc, argv);
    QProcess windowManager;
    const QString openbox = QStandardPaths::findExecutable(QStringLiteral("openbox"));
    if (!openbox.isEmpty()) {
        windowManager.start(openbox, {});
        windowManager.waitForStarted();
        RunFor(1000);
    }
    const bool managed = windowManager.state() == QProcess::Running;
    std::printf("window manager: %s; screen refresh %.0f Hz\n", managed ? "openbox" : "none",
                QGuiApplication::primaryScreen()->refreshRate());

    CreateWindows();
    if (!WaitFor([] { return View().FramesDrawn() > 2 && Active(); }, 20000))
        throw std::runtime_error("the program did not start drawing");

    Print("drive level", Measure(), "(goal <= 60 frames/s)");

    BenchDirectory directory;
    FillDirectory(directory);
    Nav().OpenDirectory(directory.Path());
    QElapsedTimer settling;
    settling.start();
    const int settlingFrames = View().FramesDrawn();
    if (!WaitForRest())
        throw std::runtime_error("the directory never came to rest");
    std::printf("directory of %d entries at rest after %.1f s and %d frames\n", Nav().Listing().count,
                double(settling.elapsed()) / 1000, View().FramesDrawn() - settlingFrames);
    Print("settled directory", Measure(), "(goal <= 3 % of one core)");

    // Another instance of the program takes the focus, here at the drive level.
    Nav().ShowDriveLevel();
    QProcess other;
    other.start(QCoreApplication::applicationDirPath() + QStringLiteral("/orvanto"), {});
    if (WaitFor([] { return !Active(); }, 20000))
        Print("drive level, another program active", Measure(), "(goal: close to 0)");
    else
        std::printf("another program active: skipped (it did not take the focus)\n");
    other.kill();
    other.waitForFinished();

    if (managed) {
        View().Surface()->requestActivate();
        WaitFor(Active, 5000);
        MainWindow().showMinimized();
        if (WaitFor([] { return !View().Surface()->isExposed(); }, 5000))
            Print("drive level, minimized", Measure(), "(goal: close to 0)");
        else
            std::printf("minimized: skipped (the window stayed on screen)\n");
    } else {
        std::printf("minimized: skipped (no window manager)\n");
    }

    DestroyWindows();
    if (managed) {
        windowManager.terminate();
        windowManager.waitForFinished();
    }
    return 0;
}
