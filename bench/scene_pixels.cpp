// The pixels of three fixed frames, read back after the render pass and
// after the picking pass: the drive level, a directory of 9,999 entries at
// rest, at 1024 x 768, with the spin at a fixed angle, and the same number
// of entries named in five scripts, some marked, swayed to another angle
// and seen with the camera turned. Prints a hash of each picture and, given
// a directory, writes them there as PPM files (the files' times fixed), so
// that builds can be compared picture for picture (cmp the files of two
// builds), and how many of the entries' boxes were drawn from the arrays
// and how many apart.
//
// Run: xvfb-run -a -s "-screen 0 1920x1200x24" env LIBGL_ALWAYS_SOFTWARE=1 bench_scene_pixels [directory]
#include "app/application.h"
#include "bench/bench_directory.h"
#include "bench/event_loop.h"
#include "bench/running_program.h"
#include "bench/settled_directory.h"
#include "tests/support/scene_insides.h"

#include <GL/gl.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr int EntryCount = 9999;  // ".." and 9,998 files
constexpr float SpinAngle = 37.5f;
constexpr float SwayedSpinAngle = 211.3f;

struct Picture {
    int width = 0, height = 0;
    std::vector<unsigned char> rgb;
};

Picture ReadBack()
{
    GLint viewport[4] = {0, 0, 0, 0};
    glGetIntegerv(GL_VIEWPORT, viewport);
    Picture p{viewport[2], viewport[3], {}};
    p.rgb.resize(size_t(p.width) * size_t(p.height) * 3);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(viewport[0], viewport[1], p.width, p.height, GL_RGB, GL_UNSIGNED_BYTE, p.rgb.data());
    return p;
}

// The pass with the spin at the angle, read back.
Picture DrawFixedFrame(PassKind pass, float spinAngle)
{
    if (!View().MakeGlCurrent())
        throw std::runtime_error("no OpenGL context");
    Insides(View()).State().spinAngle = spinAngle;
    View().DrawScene(pass);
    glFinish();
    return ReadBack();
}

std::uint64_t Fnv1a(const std::vector<unsigned char> &bytes)
{
    std::uint64_t h = 14695981039346656037ull;
    for (unsigned char b : bytes)
        h = (h ^ b) * 1099511628211ull;
    return h;
}

void Report(const std::string &name, const Picture &p, const char *outDir)
{
    std::printf("%-18s %dx%d  hash %016llx\n", name.c_str(), p.width, p.height, (unsigned long long)Fnv1a(p.rgb));
    if (!outDir)
        return;
    std::ofstream out(std::string(outDir) + "/" + name + ".ppm", std::ios::binary);
    out << "P6\n" << p.width << ' ' << p.height << "\n255\n";
    // Rows from the top, as PPM keeps them; OpenGL reads from the bottom.
    const size_t row = size_t(p.width) * 3;
    for (int y = p.height - 1; y >= 0; --y)
        out.write(reinterpret_cast<const char *>(p.rgb.data() + size_t(y) * row), std::streamsize(row));
}

// The dates the labels show, the same in every run.
void SetFixedTime(const std::string &path)
{
    const timespec times[2] = {{1700000000, 0}, {1700000000, 0}};
    if (utimensat(AT_FDCWD, path.c_str(), times, 0) != 0)
        throw std::runtime_error("cannot set the time of " + path);
}

// How many entries' boxes the last pass drew from the arrays and how many
// apart, each under its own matrix.
void ReportBoxes()
{
    const BoxBatches &boxes = View().Resources().entryBoxes;
    size_t inArrays = 0;
    for (const BoxBatches::Batch &batch : boxes.Batches())
        inArrays += batch.vertices.size() / BoxBatches::FloatsPerVertex / BoxBatches::VerticesPerBox;  // less the clipped quad
    std::printf("%-18s boxes in the arrays %zu, apart %zu\n", "", inArrays, boxes.Apart().size());
}

// The render pass and, as a click draws it, the picking pass (twice, the
// first leaving texturing and lighting off).
void ReportFrame(const std::string &name, float spinAngle, const char *outDir)
{
    Report(name, DrawFixedFrame(PassKind::Render, spinAngle), outDir);
    ReportBoxes();
    DrawFixedFrame(PassKind::Picking, spinAngle);
    Report(name + "_picking", DrawFixedFrame(PassKind::Picking, spinAngle), outDir);
    View().DrawScene(PassKind::Render);  // texturing and lighting back on
}

// ".." and EntryCount - 1 files of different sizes and fixed times, named
// in the stroke font's letters or in five scripts, mixed so that neighbours
// in the wall differ.
void FillDirectory(BenchDirectory &directory, bool fiveScripts)
{
    static const char *const stems[] = {"soubor_", "αρχείο_", "файл_", "ملف_", "文件_"};
    for (int i = 1; i < EntryCount; ++i) {
        const std::string name = stems[fiveScripts ? i % 7 % 5 : 0] + std::to_string(i) + ".dat";
        directory.AddFile(name, off_t(i) * 7919);
        SetFixedTime(directory.Path() + "/" + name);
    }
}

// Every seventh entry around the middle one marked, the middle one current
// again, and the camera turned a little to the right and down.
void MarkAndTurn()
{
    const int middle = EntryCount / 2;
    for (int i = middle - 70; i <= middle + 70; i += 7) {
        Nav().SelectEntry(i);
        Nav().ToggleMark();
    }
    Nav().SelectEntry(middle);
    CameraState &camera = Insides(View()).State().camera;
    camera.heading.yaw = 12.5f;
    camera.heading.pitch = -6.0f;
}

bool AtRest()
{
    return WaitFor([] { return View().FramesDrawn() > 2 && !View().Settling(); }, 60000);
}

}  // namespace

int main(int argc, char **argv)
{
    OrvantoApplication app(argc, argv);
    const char *outDir = argc > 1 ? argv[1] : nullptr;
    CreateWindows();
    MainWindow().SetClientSize(1024, 768);
    if (!AtRest())
        throw std::runtime_error("the drive level never came to rest");
    ReportFrame("drives", SpinAngle, outDir);

    BenchDirectory directory;
    FillDirectory(directory, false);
    OpenSettled(directory.Path(), EntryCount);
    if (!AtRest())
        throw std::runtime_error("the directory never came to rest");
    ReportFrame("directory", SpinAngle, outDir);

    BenchDirectory scripts;
    FillDirectory(scripts, true);
    OpenSettled(scripts.Path(), EntryCount);
    if (!AtRest())
        throw std::runtime_error("the directory in five scripts never came to rest");
    MarkAndTurn();
    View().StepScene();  // the view vectors of the turned camera
    ReportFrame("swayed", SwayedSpinAngle, outDir);
    DestroyWindows();
    return 0;
}
