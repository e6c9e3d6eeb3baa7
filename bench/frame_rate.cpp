// Frames drawn and the process's CPU time per second of the running program
// under the virtual display: at the drive level, in a directory of 9,999
// entries whose objects have arrived (the drives spin and the boxes sway in
// both, a frame at every display refresh as far as the frames keep up),
// while another application has the focus, and minimized. Then, in the
// settled directory, the cost of one frame (the step and the scene pass,
// finished) against the bare boxes' frame of the same boxes, in the same
// run; and at the drive level the frame against the drives' bare boxes;
// both also against the same bare boxes under the bare sky (the sky fills
// the whole view, which the software renderer pays for pixel by pixel); and
// the settled directory against the cheapest way to draw its boxes: one
// vertex array per texture, built each frame, under the bare sky.
// Goals: at most one frame per refresh while active, a frame at most 1.2
// times its bare frame, close to nothing inactive or minimized.
//
// Run: xvfb-run -a -s "-screen 0 1920x1200x24" env LIBGL_ALWAYS_SOFTWARE=1 bench_frame_rate
// The benchmark starts openbox on the display when it is installed, so that
// a window manager activates and minimizes the window as on a desktop.
#include "app/application.h"
#include "bench/bare_frame.h"
#include "bench/running_program.h"
#include "bench/bench_directory.h"
#include "bench/event_loop.h"
#include "view3d/glsurface.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <stdexcept>
#include <string>

namespace {

constexpr int PhaseMilliseconds = 10000;
constexpr int DirectoryFiles = 9998;  // with "..", 9,999 entries
constexpr int Rounds = 8;
constexpr int FramesPerRound = 10;

bool Active() { return QGuiApplication::applicationState() == Qt::ApplicationActive; }

struct Phase {
    double seconds = 0;
    int frames = 0;
    double cpuSeconds = 0;
};

Phase Measure()
{
    const int frames = View().FramesDrawn();
    const double cpu = ProcessCpuMilliseconds() / 1e3;
    QElapsedTimer clock;
    clock.start();
    RunFor(PhaseMilliseconds);
    return {double(clock.nsecsElapsed()) / 1e9, View().FramesDrawn() - frames, ProcessCpuMilliseconds() / 1e3 - cpu};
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

// Nothing has moved but the spin and the sway for a while.
bool WaitForSettled()
{
    QElapsedTimer settled;
    settled.start();
    return WaitFor(
        [&settled] {
            if (View().Settling())
                settled.restart();
            return settled.elapsed() > 300;
        },
        120000);
}

// A frame against its bare frame, in interleaved rounds, by the time and by
// the process's CPU time; the best round of each counts, so that a
// disturbance of the machine hits neither alone.
void PrintFrameCost(const char *where, void (*bare)())
{
    if (!View().MakeGlCurrent())
        throw std::runtime_error("no OpenGL context");
    FrameCost scene, bareFrame;
    for (int round = 0; round < Rounds; ++round) {
        const FrameCost s = CostPerFrame(ScenePass, FramesPerRound), b = CostPerFrame(bare, FramesPerRound);
        scene = {std::min(scene.milliseconds, s.milliseconds), std::min(scene.cpuMilliseconds, s.cpuMilliseconds)};
        bareFrame = {std::min(bareFrame.milliseconds, b.milliseconds),
                     std::min(bareFrame.cpuMilliseconds, b.cpuMilliseconds)};
    }
    std::printf("frame %s: %.2f ms (CPU %.2f ms); bare frame: %.2f ms (CPU %.2f ms); ratio %.3f, CPU %.3f "
                "(goal <= 1.2)\n",
                where, scene.milliseconds, scene.cpuMilliseconds, bareFrame.milliseconds, bareFrame.cpuMilliseconds,
                scene.milliseconds / bareFrame.milliseconds, scene.cpuMilliseconds / bareFrame.cpuMilliseconds);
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

    Print("drive level", Measure(), "(goal: at most one frame per refresh)");
    PrintFrameCost("at the drive level (drives' bare boxes)", BareDrivesPass);
    PrintFrameCost("at the drive level (the same under the bare sky)", BareDrivesUnderSkyPass);

    BenchDirectory directory;
    FillDirectory(directory);
    Nav().OpenDirectory(directory.Path());
    QElapsedTimer settling;
    settling.start();
    const int settlingFrames = View().FramesDrawn();
    if (!WaitForSettled())
        throw std::runtime_error("the directory never settled");
    std::printf("directory of %d entries settled after %.1f s and %d frames\n", Nav().Listing().count,
                double(settling.elapsed()) / 1000, View().FramesDrawn() - settlingFrames);
    Print("settled directory", Measure(), "(goal: at most one frame per refresh)");
    PrintFrameCost("in the settled directory (bare boxes)", BarePass);
    PrintFrameCost("in the settled directory (the same under the bare sky)", BareUnderSkyPass);
    PrintFrameCost("in the settled directory (one vertex array per texture under the bare sky)", BatchedUnderSkyPass);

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
