// Times making the thumbnails of a directory of photos: 1,000 JPEG photos of
// 4000 × 3000 pixels (made here, in a scratch folder) get their thumbnails
// through the preview maker, into an empty cache, against a plain loop that
// decodes each one scaled with QImageReader on every processor. The two take
// turns, three times each. Prints both times, their ratio (goal: at most 2), the
// time from the first request to the first thumbnail (the nearest object's)
// and, for comparison, the time of the same requests served from the
// cache the first pass filled.
//
// bench_thumbnails [PHOTOS [DIR]]   (defaults: 1000, /var/tmp)
#include "bench/bench_common.h"
#include "bench/bench_directory.h"
#include "platform/filelist.h"
#include "platform/previewmaker.h"
#include "platform/workqueue.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr int Edge = 128;

// Runs job(i) for i in [0, count) on every processor.
template <class Job> void OnEveryProcessor(int count, Job job)
{
    std::atomic<int> next{0};
    std::vector<std::thread> threads;
    for (size_t t = 0; t < platform::SpareProcessors() + 1; ++t)
        threads.emplace_back([&] {
            for (int i = next++; i < count; i = next++)
                job(i);
        });
    for (std::thread &thread : threads)
        thread.join();
}

// A photo-like picture: gradients, shapes and fine detail, so the JPEG
// coder has real work, different for every photo.
QImage Photo(int seed)
{
    QImage photo(4000, 3000, QImage::Format_RGB32);
    QPainter painter(&photo);
    QLinearGradient sky(0, 0, 0, 3000);
    sky.setColorAt(0, QColor::fromHsv(seed * 37 % 360, 120, 230));
    sky.setColorAt(1, QColor::fromHsv(seed * 91 % 360, 200, 90));
    painter.fillRect(photo.rect(), sky);
    for (int i = 0; i < 40; ++i) {
        painter.setBrush(QColor::fromHsv((seed * 13 + i * 29) % 360, 180, 200));
        painter.drawEllipse(QPoint((seed * 97 + i * 331) % 4000, (seed * 53 + i * 211) % 3000), 150 + i * 7, 90 + i * 5);
    }
    painter.end();
    for (int y = 0; y < 3000; y += 3)
        for (int x = (y + seed) % 5; x < 4000; x += 5)
            photo.setPixel(x, y, photo.pixel(x, y) ^ 0x0f0f0f);
    return photo;
}

std::vector<std::string> MakePhotos(const std::string &dir, int count)
{
    std::vector<std::string> paths(static_cast<size_t>(count));
    OnEveryProcessor(count, [&](int i) {
        paths[size_t(i)] = dir + "photo" + std::to_string(i) + ".jpg";
        Photo(i).save(QString::fromStdString(paths[size_t(i)]), "jpg", 85);
    });
    return paths;
}

double PlainLoop(const std::vector<std::string> &photos)
{
    std::atomic<long> pixels{0};
    const double ms = Milliseconds([&] {
        OnEveryProcessor(int(photos.size()), [&](int i) {
            QImageReader reader(QString::fromStdString(photos[size_t(i)]));
            reader.setScaledSize(reader.size().scaled(Edge, Edge, Qt::KeepAspectRatio));
            pixels += reader.read().width();
        });
    });
    if (pixels != long(photos.size()) * Edge)
        std::fprintf(stderr, "the plain loop decoded %ld columns\n", long(pixels));
    return ms;
}

struct MakerRun {
    double all = 0, first = 0;
    int made = 0;
};

MakerRun ThroughTheMaker(const std::vector<std::string> &photos, const std::string &cacheRoot)
{
    platform::PreviewMaker maker(platform::ThumbnailCache(cacheRoot), platform::SpareProcessors());
    MakerRun run;
    QElapsedTimer clock;
    QObject::connect(&maker, &platform::PreviewMaker::previewMade, [&](const QString &path, const QImage &) {
        if (path.toStdString() == photos.front())
            run.first = clock.nsecsElapsed() / 1e6;
        if (++run.made == int(photos.size()))
            QCoreApplication::exit();
    });
    QObject::connect(&maker, &platform::PreviewMaker::previewMissing, [&](const QString &path) {
        std::fprintf(stderr, "no thumbnail for %s\n", qPrintable(path));
        QCoreApplication::exit();
    });
    clock.start();
    for (size_t i = 0; i < photos.size(); ++i)
        maker.Request(photos[i], double(i));
    QCoreApplication::exec();
    run.all = clock.nsecsElapsed() / 1e6;
    return run;
}

}  // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int count = argc > 1 ? std::atoi(argv[1]) : 1000;
    const std::string base = argc > 2 ? argv[2] : "/var/tmp";
    const BenchDirectory scratch(base);
    const std::string &dir = scratch.Path();
    const std::string cacheRoot = dir + "cache/thumbnails";
    std::printf("making %d photos of 4000x3000 in %s ...\n", count, dir.c_str());
    std::fflush(stdout);
    const std::vector<std::string> photos = MakePhotos(dir, count);
    PlainLoop(photos);  // brings the files into the page cache for both
    std::vector<double> plain, ours, first;
    for (int round = 0; round < 3; ++round) {
        plain.push_back(PlainLoop(photos));
        QDir(QString::fromStdString(cacheRoot)).removeRecursively();
        const MakerRun run = ThroughTheMaker(photos, cacheRoot);
        if (run.made != count) {
            std::fprintf(stderr, "only %d of %d thumbnails made\n", run.made, count);
            return 1;
        }
        ours.push_back(run.all);
        first.push_back(run.first);
    }
    const MakerRun cached = ThroughTheMaker(photos, cacheRoot);
    const double plainMs = Median(plain), oursMs = Median(ours);
    std::printf("%d photos on %zu processors\n", count, platform::SpareProcessors() + 1);
    std::printf("plain scaled decoding loop: %9.1f ms\n", plainMs);
    std::printf("preview maker, empty cache: %9.1f ms  (ratio %.2f, goal <= 2)\n", oursMs, oursMs / plainMs);
    std::printf("first thumbnail after:      %9.1f ms\n", Median(first));
    std::printf("preview maker, from cache:  %9.1f ms  (ratio %.2f)\n", cached.all, cached.all / plainMs);
    return 0;
}
