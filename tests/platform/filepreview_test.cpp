// Finding or making a file's preview against a scratch cache: pictures get
// thumbnails written back and found again, bad files get the type's icon
// (a failure recorded only where the content is at fault), other types go
// to the desktop's thumbnailer, and the cache's own files get nothing.
#include "platform/filepreview.h"
#include "platform/filelist.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/tree_support.h"

#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

using Kind = platform::FilePreview::Kind;
using platform::ThumbnailFlavor;

std::string SavedPicture(const std::string &path, int width, int height, QRgb colour)
{
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(colour);
    picture.save(QString::fromStdString(path), "png");
    return path;
}

std::string WrittenPdf(const std::string &path)
{
    QPdfWriter pdf(QString::fromStdString(path));
    QPainter painter(&pdf);
    painter.fillRect(QRect(0, 0, pdf.width(), pdf.height()), Qt::blue);
    return path;
}

struct Previews : ::testing::Test {
    ScratchDir dir;
    std::string files = dir.AddDir("files");
    platform::ThumbnailCache cache{dir.Path() + "thumbnails", "orvanto-test"};

    platform::ThumbnailSubject SubjectOf(const std::string &path) const
    {
        struct stat st {};
        stat(path.c_str(), &st);
        return {platform::FileUri(path), int64_t(st.st_mtim.tv_sec), int64_t(st.st_size), "", st.st_mtim.tv_nsec};
    }
};

TEST_F(Previews, APictureIsThumbnailedOnceAndFoundInTheCacheAfter)
{
    const std::string photo = SavedPicture(files + "photo.png", 400, 200, qRgb(0, 200, 0));
    SetModificationTime(photo, 1600000000);
    const platform::FilePreview made = platform::FindOrMakePreview(cache, photo, ThumbnailFlavor::Normal);
    ASSERT_EQ(made.kind, Kind::Picture);
    EXPECT_EQ(made.picture.size(), QSize(128, 64));
    EXPECT_EQ(made.subject.mime, "image/png");
    EXPECT_EQ(made.subject.mtime, 1600000000);
    ASSERT_TRUE(cache.Find(SubjectOf(photo), ThumbnailFlavor::Normal));
    // The same time and name with other content: the cached picture shows,
    // so nothing was decoded again.
    SavedPicture(photo, 400, 200, qRgb(200, 0, 0));
    SetModificationTime(photo, 1600000000);
    const platform::FilePreview again = platform::FindOrMakePreview(cache, photo, ThumbnailFlavor::Normal);
    ASSERT_EQ(again.kind, Kind::Picture);
    EXPECT_EQ(again.picture.pixel(3, 3), qRgb(0, 200, 0));
    // A new time makes it anew.
    SetModificationTime(photo, 1600000100);
    EXPECT_EQ(platform::FindOrMakePreview(cache, photo, ThumbnailFlavor::Normal).picture.pixel(3, 3),
              qRgb(200, 0, 0));
}

TEST_F(Previews, BadFilesShowTheirTypeIconAndLastingFaultsAreRecorded)
{
    const std::string fifo = files + "photo.png";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const std::string locked = SavedPicture(files + "locked.png", 20, 20, qRgb(1, 2, 3));
    chmod(locked.c_str(), 0);
    const struct {
        std::string what, path;
        bool recorded;
    } cases[] = {
        {"a corrupt picture", WriteFile(files + "corrupt.jpg", "\xff\xd8\xff\xe0 not really"), true},
        {"a FIFO named photo.png", fifo, false},
        {"a missing file", files + "gone.png", false},
        {"an unreadable file", locked, false},
    };
    for (const auto &c : cases) {
        if (c.path == locked && RunningAsRoot())
            continue;
        const platform::FilePreview preview = platform::FindOrMakePreview(cache, c.path, ThumbnailFlavor::Normal);
        EXPECT_EQ(preview.kind, Kind::TypeIcon) << c.what;
        EXPECT_TRUE(preview.picture.isNull()) << c.what;
        EXPECT_EQ(cache.HasFailed(SubjectOf(c.path)), c.recorded) << c.what;
        EXPECT_FALSE(cache.Find(SubjectOf(c.path), ThumbnailFlavor::Normal)) << c.what;
    }
}

TEST_F(Previews, ARecordedFailureIsNotTriedAgain)
{
    const std::string photo = SavedPicture(files + "photo.png", 50, 50, qRgb(0, 0, 200));
    ASSERT_TRUE(cache.RecordFailure(SubjectOf(photo)));
    EXPECT_EQ(platform::FindOrMakePreview(cache, photo, ThumbnailFlavor::Normal).kind, Kind::TypeIcon);
    EXPECT_FALSE(cache.Find(SubjectOf(photo), ThumbnailFlavor::Normal));
}

TEST_F(Previews, ABrokenCachedThumbnailIsMadeAnew)
{
    const std::string photo = SavedPicture(files + "photo.png", 50, 50, qRgb(0, 0, 200));
    const std::string cached = cache.Root() + "/normal/" + platform::ThumbnailFileName(platform::FileUri(photo));
    ASSERT_EQ(platform::FindOrMakePreview(cache, photo, ThumbnailFlavor::Normal).kind, Kind::Picture);
    WriteFile(cached, "\x89PNG\r\n broken");
    const platform::FilePreview preview = platform::FindOrMakePreview(cache, photo, ThumbnailFlavor::Normal);
    ASSERT_EQ(preview.kind, Kind::Picture);
    EXPECT_EQ(preview.picture.pixel(1, 1), qRgb(0, 0, 200));
    EXPECT_TRUE(cache.Find(SubjectOf(photo), ThumbnailFlavor::Normal));
}

TEST_F(Previews, TypesQtCannotReadGoToTheThumbnailer)
{
    const platform::FilePreview pdf =
        platform::FindOrMakePreview(cache, WrittenPdf(files + "paper.pdf"), ThumbnailFlavor::Normal);
    EXPECT_EQ(pdf.kind, Kind::ForThumbnailer);
    EXPECT_EQ(pdf.subject.mime, "application/pdf");
    EXPECT_EQ(pdf.subject.uri, platform::FileUri(files + "paper.pdf"));
    // The content decides, not the name.
    const std::string disguised = SavedPicture(files + "picture", 10, 10, qRgb(9, 9, 9));
    EXPECT_EQ(platform::FindOrMakePreview(cache, disguised, ThumbnailFlavor::Normal).kind, Kind::Picture);
}

TEST_F(Previews, TheCachesOwnFilesGetNoThumbnails)
{
    const std::string photo = SavedPicture(files + "photo.png", 50, 50, qRgb(0, 0, 200));
    ASSERT_EQ(platform::FindOrMakePreview(cache, photo, ThumbnailFlavor::Normal).kind, Kind::Picture);
    const std::string cached = cache.Root() + "/normal/" + platform::ThumbnailFileName(platform::FileUri(photo));
    const platform::FilePreview own = platform::FindOrMakePreview(cache, cached, ThumbnailFlavor::Normal);
    EXPECT_EQ(own.kind, Kind::TypeIcon);
    EXPECT_TRUE(own.subject.uri.empty());
    EXPECT_FALSE(cache.Find(SubjectOf(cached), ThumbnailFlavor::Normal));
}

}  // namespace
