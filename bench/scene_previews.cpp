// The cost of the files' pictures on the scene's boxes: a directory of 9,999
// entries (".." and 9,998 different pictures, made here) in the Matrix
// layout at 1024 x 768 with every label on, settled, its frame with the
// previews switch off against the same frame with it on once the pictures
// have arrived (goal: at most 1.2), by wall and CPU time, in interleaved
// rounds. While the pictures
// stream in it gives the longest frame against the settled one (a frame
// never waits for them), the time to the first picture shown, how near the
// first pictures shown are against the last ones, the texture memory of the
// pictures (bound: 64 MiB) and the atlas pages bound a frame. The same
// again with the switch off and on, the thumbnails now in the cache and the
// driver's first compile of the pictures' drawing state behind it.
//
// Run: xvfb-run -a -s "-screen 0 1920x1200x24" env LIBGL_ALWAYS_SOFTWARE=1 bench_scene_previews
#include "app/application.h"
#include "app/maincommands.h"
#include "bench/bare_frame.h"
#include "bench/bench_directory.h"
#include "bench/running_program.h"
#include "bench/settled_directory.h"
#include "tests/support/scene_insides.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr int EntryCount = 9999;  // ".." and 9,998 pictures
constexpr int Rounds = 8;
constexpr int FramesPerRound = 10;

// A small picture of its own for every file: a colour and a bar placed by
// the number, larger than a thumbnail so that one is made.
void FillWithPictures(const BenchDirectory &directory)
{
    QImage picture(160, 120, QImage::Format_RGB32);
    for (int i = 1; i < EntryCount; ++i) {
        picture.fill(QColor::fromHsv(i * 37 % 360, 160 + i % 90, 140 + i % 110));
        QPainter painter(&picture);
        painter.fillRect(i % 120, 0, 40, 120, QColor::fromHsv(i * 91 % 360, 200, 230));
        painter.end();
        picture.save(QString::fromStdString(directory.Path() + "obrazok_" + std::to_string(i) + ".png"), "PNG", 100);
    }
}

void WaitForFirstFrame()
{
    while (View().FramesDrawn() < 1)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

FrameCost Least(const FrameCost &a, const FrameCost &b)
{
    return {std::min(a.milliseconds, b.milliseconds), std::min(a.cpuMilliseconds, b.cpuMilliseconds)};
}

// The settled frame with the previews off and on, in interleaved rounds (the
// best round of each counts), the pictures that came kept meanwhile: off,
// the scene reads its switch as cleared and runs none of their code, as
// after the switch goes off.
struct OffAndOn {
    FrameCost off, on;
};

OffAndOn Settled()
{
    bool &previews = Insides(View()).Switches().previews;
    OffAndOn best;
    for (int i = 0; i < 3; ++i)
        ScenePass();
    for (int round = 0; round < Rounds; ++round) {
        previews = false;
        best.off = Least(best.off, CostPerFrame(ScenePass, FramesPerRound));
        previews = true;
        best.on = Least(best.on, CostPerFrame(ScenePass, FramesPerRound));
    }
    return best;
}

int ShownPictures()
{
    int shown = 0;
    for (const EntryPicture &picture : View().EntryPictures())
        shown += picture.entry != nullptr;
    return shown;
}

float DistanceFromEye(int entry)
{
    const Vec3 d = View().Places().entries[size_t(entry)].drawPos - View().State().camera.view.eye;
    return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
}

// The frames while the pictures come, as the frame loop draws them with
// the event loop between them: the longest, the time to the first shown
// and the distances of the entries in the order their pictures showed.
struct Streaming {
    double firstShownMs = -1, allShownMs = -1;
    std::vector<double> frameMs;
    std::vector<float> distances;
};

Streaming StreamPictures(int expected)
{
    Streaming s;
    std::vector<bool> seen(size_t(EntryCount), false);
    QElapsedTimer sinceOn, frame;
    sinceOn.start();
    MainWindow().Commands().TogglePreviews();
    while (sinceOn.elapsed() < 120000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        frame.start();
        ScenePass();
        s.frameMs.push_back(double(frame.nsecsElapsed()) / 1e6);
        const std::span<const EntryPicture> pictures = View().EntryPictures();
        for (size_t i = 0; i < pictures.size(); ++i)
            if (pictures[i].entry && !seen[i]) {
                seen[i] = true;
                s.distances.push_back(DistanceFromEye(int(i)));
            }
        if (s.firstShownMs < 0 && !s.distances.empty())
            s.firstShownMs = double(sinceOn.nsecsElapsed()) / 1e6;
        if (ShownPictures() >= expected) {
            s.allShownMs = double(sinceOn.nsecsElapsed()) / 1e6;
            break;
        }
    }
    return s;
}

double MeanOf(const std::vector<float> &values, size_t from, size_t to)
{
    double sum = 0;
    for (size_t i = from; i < to; ++i)
        sum += values[i];
    return to > from ? sum / double(to - from) : 0;
}

// The frames while pictures came against the settled frame with them.
void PrintStreaming(const char *what, const Streaming &streaming, double settledMs)
{
    std::vector<double> frames = streaming.frameMs;
    std::sort(frames.begin(), frames.end());
    const double median = frames.empty() ? 0 : frames[frames.size() / 2], longest = frames.empty() ? 0 : frames.back();
    const auto longFrames = std::count_if(frames.begin(), frames.end(), [&](double ms) { return ms > 2 * settledMs; });
    std::printf("%s: %zu frames, the median %.2f ms (%.2f times the settled frame with them), the longest %.2f ms "
                "(%.2f times); %td frames over twice the settled one\n",
                what, frames.size(), median, median / settledMs, longest, longest / settledMs, longFrames);
}

int PagesBound()
{
    int pages = 0;
    for (int page = 0; page < View().Resources().filePictures.Bounds().pages; ++page)
        pages += !View().Resources().pictureDecals.PageVertices(page).empty();
    return pages;
}

}  // namespace

int main(int argc, char **argv)
{
    // The thumbnails go into a cache of the benchmark's own.
    BenchDirectory cache;
    setenv("XDG_CACHE_HOME", cache.Path().c_str(), 1);
    OrvantoApplication app(argc, argv);
    CreateWindows();
    WaitForFirstFrame();
    MainWindow().SetClientSize(1024, 768);

    BenchDirectory directory;
    FillWithPictures(directory);
    OpenSettled(directory.Path(), EntryCount);
    View().MakeGlCurrent();
    View().HoldFrames(true);  // every frame here is the benchmark's own
    // The camera stays where it is, so that every frame shows the same.
    View().SetSwitch(RenderSwitch::AutoMove, false);
    View().SetSwitch(RenderSwitch::AutoLook, false);
    std::printf("%d entries (%d pictures), viewport %gx%g, labels on\n", EntryCount, EntryCount - 1,
                View().Viewport().width, View().Viewport().height);

    const int expected = std::min(EntryCount - 1, View().Resources().filePictures.Capacity());
    const Streaming streaming = StreamPictures(expected);
    const OffAndOn settled = Settled();
    const FrameCost &off = settled.off, &on = settled.on;
    // Off and on again: the thumbnails come from the cache the first time
    // filled, and the driver has compiled what it draws them with.
    MainWindow().Commands().TogglePreviews();
    const Streaming again = StreamPictures(expected);

    std::printf("previews off, settled: %.2f ms/frame (CPU %.2f ms)\n", off.milliseconds, off.cpuMilliseconds);
    std::printf("previews on, settled, %d pictures shown: %.2f ms/frame (CPU %.2f ms)\n", ShownPictures(),
                on.milliseconds, on.cpuMilliseconds);
    std::printf("ratio on / off: %.3f, CPU %.3f (goal <= 1.2)\n", on.milliseconds / off.milliseconds,
                on.cpuMilliseconds / off.cpuMilliseconds);
    PrintStreaming("while the pictures came", streaming, on.milliseconds);
    PrintStreaming("again, from the cache", again, on.milliseconds);
    std::printf("first picture shown after %.1f ms, all %d after %.1f ms; from the cache %.1f ms and %.1f ms\n",
                streaming.firstShownMs, expected, streaming.allShownMs, again.firstShownMs, again.allShownMs);
    const size_t n = streaming.distances.size(), tenth = std::max<size_t>(n / 10, 1);
    std::printf("mean distance from the eye of the first tenth shown %.1f, of the last tenth %.1f\n",
                MeanOf(streaming.distances, 0, std::min(tenth, n)), MeanOf(streaming.distances, n - std::min(tenth, n), n));
    const size_t bytes = View().Resources().picturePages.Bytes();
    std::printf("texture memory of the pictures: %.1f MiB (bound 64 MiB); atlas pages bound a frame: %d of %d\n",
                double(bytes) / double(1 << 20), PagesBound(), View().Resources().filePictures.Bounds().pages);
    View().HoldFrames(false);
    DestroyWindows();
    return 0;
}
