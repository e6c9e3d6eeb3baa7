// Frame time of a directory of 9,999 entries in the Matrix layout at
// 1024 x 768 with every label on, against a bare pass that draws the same
// boxes with the same display list and nothing else, and against the
// cheapest way to draw those boxes (one vertex array per texture, under the
// bare sky, all of them and only those reaching into the view) by wall and
// CPU time; also the time from the start of the
// process to the first drawn frame.
//
// Run: xvfb-run -a -s "-screen 0 1920x1200x24" env LIBGL_ALWAYS_SOFTWARE=1 bench_scene_draw
#include "app/application.h"
#include "app/maincommands.h"
#include "bench/running_program.h"
#include "bench/bare_frame.h"
#include "bench/bench_directory.h"
#include "bench/settled_directory.h"
#include "panel/fmmanazer.h"

#include <QAction>
#include <QElapsedTimer>
#include <GL/gl.h>
#include <GL/glu.h>
#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <string>

namespace {

constexpr int EntryCount = 9999;  // ".." and 9,998 files
constexpr int Rounds = 12;
constexpr int FramesPerRound = 20;

// ".." and EntryCount - 1 files of different sizes, named in the stroke
// font's letters, or in five scripts by turns: Latin, Greek, Cyrillic,
// Arabic and Chinese (the last four from the system's font outlines).
void FillDirectory(const BenchDirectory &directory, bool fiveScripts)
{
    static const char *const stems[] = {"soubor_", "αρχείο_", "файл_", "ملف_", "文件_"};
    for (int i = 1; i < EntryCount; ++i)
        directory.AddFile(stems[fiveScripts ? i % 5 : 0] + std::to_string(i) + ".dat", off_t(i) * 7919);
}

void WaitForFirstFrame()
{
    while (View().FramesDrawn() < 1)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

void SetLabels(bool on)
{
    for (RenderSwitch label : {RenderSwitch::Names, RenderSwitch::Attributes, RenderSwitch::Dates, RenderSwitch::Sizes})
        View().SetSwitch(label, on);
}

// The frame times of the full scene, the bare boxes, the scene without the
// sky and the scene without sky and labels (the current entry keeps its
// name), measured in interleaved rounds; the best round of each counts, so
// that a disturbance of the machine hits no kind alone.
struct FrameTimes {
    double scene = 1e9, bare = 1e9, noSky = 1e9, noSkyNoLabels = 1e9;
    FrameCost sceneCost, batched, batchedInView;  // wall and CPU time
};

FrameCost Least(const FrameCost &a, const FrameCost &b)
{
    return {std::min(a.milliseconds, b.milliseconds), std::min(a.cpuMilliseconds, b.cpuMilliseconds)};
}

FrameTimes MeasureFrameTimes()
{
    FrameTimes best;
    for (int i = 0; i < 5; ++i)
        ScenePass();
    for (int round = 0; round < Rounds; ++round) {
        best.scene = std::min(best.scene, MillisecondsPerFrame(ScenePass, FramesPerRound));
        best.bare = std::min(best.bare, MillisecondsPerFrame(BarePass, FramesPerRound));
        best.sceneCost = Least(best.sceneCost, CostPerFrame(ScenePass, FramesPerRound));
        best.batched = Least(best.batched, CostPerFrame(BatchedUnderSkyPass, FramesPerRound));
        best.batchedInView = Least(best.batchedInView, CostPerFrame(BatchedInViewUnderSkyPass, FramesPerRound));
        MainWindow().Commands().ToggleSky();
        best.noSky = std::min(best.noSky, MillisecondsPerFrame(ScenePass, FramesPerRound));
        SetLabels(false);
        best.noSkyNoLabels = std::min(best.noSkyNoLabels, MillisecondsPerFrame(ScenePass, FramesPerRound));
        SetLabels(true);
        MainWindow().Commands().ToggleSky();
    }
    return best;
}

}  // namespace

int main(int argc, char **argv)
{
    QElapsedTimer sinceStart;
    sinceStart.start();
    OrvantoApplication app(argc, argv);
    CreateWindows();
    WaitForFirstFrame();
    double startupMs = double(sinceStart.nsecsElapsed()) / 1e6;

    MainWindow().SetClientSize(1024, 768);
    std::printf("start to first drawn frame: %.1f ms\n", startupMs);
    for (const bool fiveScripts : {false, true}) {
        BenchDirectory directory;
        FillDirectory(directory, fiveScripts);
        OpenSettled(directory.Path(), EntryCount);
        QCoreApplication::processEvents();
        View().MakeGlCurrent();
        std::printf("\nnames %s\n", fiveScripts ? "in five scripts (Latin, Greek, Cyrillic, Arabic, Chinese)"
                                                  : "in the stroke font's letters");
        std::printf("labels: names %d, attributes %d, dates %d, sizes %d; viewport %gx%g; depth %d\n",
                    View().Switches().showNames, View().Switches().showAttributes, View().Switches().showDates,
                    View().Switches().showSizes, View().Viewport().width, View().Viewport().height, Nav().Depth());

        FrameTimes t = MeasureFrameTimes();

        std::printf("scene pass, %d entries with labels: %.2f ms/frame\n", EntryCount, t.scene);
        std::printf("bare pass, the same %d boxes only:  %.2f ms/frame\n", EntryCount, t.bare);
        std::printf("ratio scene / bare: %.3f (goal <= 1.15)\n", t.scene / t.bare);
        std::printf("the same boxes from one vertex array per texture under the bare sky: %.2f ms/frame (CPU %.2f "
                    "ms); scene %.2f ms (CPU %.2f ms); ratio %.3f, CPU %.3f (goal <= 1.2)\n",
                    t.batched.milliseconds, t.batched.cpuMilliseconds, t.sceneCost.milliseconds,
                    t.sceneCost.cpuMilliseconds, t.sceneCost.milliseconds / t.batched.milliseconds,
                    t.sceneCost.cpuMilliseconds / t.batched.cpuMilliseconds);
        std::printf("  only the boxes reaching into the view, from the arrays under the bare sky: %.2f ms/frame "
                    "(CPU %.2f ms); ratio %.3f, CPU %.3f\n",
                    t.batchedInView.milliseconds, t.batchedInView.cpuMilliseconds,
                    t.sceneCost.milliseconds / t.batchedInView.milliseconds,
                    t.sceneCost.cpuMilliseconds / t.batchedInView.cpuMilliseconds);
        std::printf("  of the scene pass: sky %.2f ms, labels %.2f ms, the rest %.2f ms\n", t.scene - t.noSky,
                    t.noSky - t.noSkyNoLabels, t.noSkyNoLabels);
    }
    DestroyWindows();
    return 0;
}
