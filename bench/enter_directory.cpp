// The wait between the Enter key on a directory of 9,999 entries and the end
// of the first frame that shows it, against, in the same run, a bare
// readdir+stat loop over that directory plus one bare frame of the same
// boxes. Goal: at most 2 times that sum.
//
// Run: xvfb-run -a -s "-screen 0 1920x1200x24" env LIBGL_ALWAYS_SOFTWARE=1 bench_enter_directory
#include "app/application.h"
#include "bench/program_steps.h"
#include "bench/bare_frame.h"
#include "bench/bare_listing.h"
#include "bench/bench_common.h"
#include "bench/bench_directory.h"
#include "bench/event_loop.h"
#include "view3d/glsurface.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QOpenGLContext>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr int Subdirectories = 1000;
constexpr int Files = 8998;  // with "..", 9,999 entries
constexpr int Rounds = 7;

// A directory holding only "big", which holds the entries, created in a
// scrambled order so that the file system's order is not the sorted one.
class BenchTree {
public:
    BenchTree()
    {
        directory_.AddDir("big");
        for (int i = 0; i < Subdirectories; ++i)
            directory_.AddDir("big/dir" + std::to_string((i * 7919) % Subdirectories));
        for (int i = 0; i < Files; ++i)
            directory_.AddFile("big/file" + std::to_string((i * 7919) % Files) + ".txt");
        sync();
    }
    const std::string &Root() const { return directory_.Path(); }
    std::string Big() const { return directory_.Path() + "big/"; }

private:
    BenchDirectory directory_;
};

// Enter on "big" from the directory above it, to the end of the frame
// that shows its entries (the frame's drawing is finished and swapped).
double EnterMilliseconds()
{
    Nav().SelectEntry(1);  // "big", after ".."
    WaitForRest();
    const int frames = View().FramesDrawn();
    QElapsedTimer clock;
    clock.start();
    PressKey(Qt::Key_Return);
    if (!WaitFor([frames] { return View().FramesDrawn() > frames; }, 10000))
        throw std::runtime_error("no frame after Enter");
    const double elapsed = double(clock.nsecsElapsed()) / 1e6;
    if (Nav().Listing().count != Subdirectories + Files + 1)
        throw std::runtime_error("the listing holds " + std::to_string(Nav().Listing().count));
    return elapsed;
}

struct Bare {
    double read = 0, frame = 0;
};

// The baseline with the boxes where the measured frame drew them.
Bare BareMilliseconds(const std::string &path)
{
    View().MakeGlCurrent();
    QElapsedTimer clock;
    clock.start();
    BareReadDirectory(path);
    Bare bare;
    bare.read = double(clock.nsecsElapsed()) / 1e6;
    DrawBareBoxes(View());
    View().Context()->swapBuffers(View().Surface());
    bare.frame = double(clock.nsecsElapsed()) / 1e6 - bare.read;
    return bare;
}

}  // namespace

int main(int argc, char **argv)
{
    OrvantoApplication app(argc, argv);
    BenchTree tree;
    CreateWindows();
    if (!WaitFor([] { return View().FramesDrawn() > 2; }, 20000))
        throw std::runtime_error("the program did not start drawing");
    MainWindow().SetClientSize(1024, 768);
    Nav().OpenDirectory(tree.Root());
    BareReadDirectory(tree.Big());  // warm the caches for both sides

    std::vector<double> enter, bare, bareRead, bareFrame;
    for (int round = 0; round < Rounds; ++round) {
        enter.push_back(EnterMilliseconds());
        const Bare parts = BareMilliseconds(tree.Big());
        bare.push_back(parts.read + parts.frame);
        bareRead.push_back(parts.read);
        bareFrame.push_back(parts.frame);
        PressKey(Qt::Key_Backspace);
    }
    const double e = Median(enter), b = Median(bare);
    std::printf("directory of %d entries (%d subdirectories, %d files and \"..\"), median of %d rounds\n",
                Subdirectories + Files + 1, Subdirectories, Files, Rounds);
    std::printf("Enter to the end of the first frame showing it: %.2f ms\n", e);
    std::printf("bare readdir+stat loop + one bare frame:          %.2f ms (%.2f + %.2f)\n", b, Median(bareRead),
                Median(bareFrame));
    std::printf("ratio: %.2f (goal <= 2)\n", e / b);
    DestroyWindows();
    return 0;
}
