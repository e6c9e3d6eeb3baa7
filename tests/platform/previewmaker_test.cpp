// Previews made on the maker's helper threads: the thread that asks goes on
// while they are made, and hears of each one in its own event loop.
#include "platform/previewmaker.h"
#include "platform/filelist.h"
#include "tests/support/scratch_dir.h"

#include <QCoreApplication>
#include <QImage>
#include <QTest>
#include <QThread>
#include <chrono>
#include <gtest/gtest.h>
#include <thread>
#include <unistd.h>

namespace {

std::string SavedPicture(const std::string &path, int edge)
{
    QImage picture(edge, edge, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    picture.save(QString::fromStdString(path));
    return path;
}

TEST(PreviewMaker, ThumbnailsAreMadeWhileTheAskingThreadWaitsAndToldInItsLoop)
{
    ScratchDir dir;
    const platform::ThumbnailCache cache(dir.Path() + "thumbnails");
    platform::PreviewMaker maker(cache, 2);
    std::vector<std::string> photos, told;
    bool toldElsewhere = false;
    QObject::connect(&maker, &platform::PreviewMaker::previewMade, [&](const QString &path, const QImage &) {
        toldElsewhere |= QThread::currentThread() != QCoreApplication::instance()->thread();
        told.push_back(path.toStdString());
    });
    for (int i = 0; i < 6; ++i)
        photos.push_back(SavedPicture(dir.Path() + "p" + std::to_string(i) + ".png", 400));
    for (const std::string &photo : photos)
        maker.Request(photo, 0);
    // This thread runs no event loop meanwhile: the helpers alone write the cache.
    const std::string folder = dir.Path() + "thumbnails/normal/";
    const auto written = [&] {
        for (const std::string &photo : photos)
            if (access((folder + platform::ThumbnailFileName(platform::FileUri(photo))).c_str(), F_OK) != 0)
                return false;
        return true;
    };
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!written() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_TRUE(written());
    EXPECT_TRUE(told.empty()) << "told outside the event loop";
    ASSERT_TRUE(QTest::qWaitFor([&] { return told.size() == photos.size(); }, 30000));
    EXPECT_FALSE(toldElsewhere);
    std::sort(told.begin(), told.end());
    EXPECT_EQ(told, photos);
}

TEST(PreviewMaker, AMakerGoingAwayDropsWhatWaitsAndTellsNothingMore)
{
    ScratchDir dir;
    const std::string photo = SavedPicture(dir.Path() + "p.png", 800);
    int told = 0;
    {
        platform::PreviewMaker maker(platform::ThumbnailCache(dir.Path() + "thumbnails"), 1);
        QObject::connect(&maker, &platform::PreviewMaker::previewMade, [&] { ++told; });
        QObject::connect(&maker, &platform::PreviewMaker::previewMissing, [&] { ++told; });
        maker.Request(photo, -1);
        for (int i = 0; i < 200; ++i)
            maker.Request(dir.Path() + "missing" + std::to_string(i) + ".png", i);
    }
    QCoreApplication::processEvents();
    QTest::qWait(50);
    EXPECT_EQ(told, 0);
}

}  // namespace
