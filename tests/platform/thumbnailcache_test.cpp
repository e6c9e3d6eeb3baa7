// The shared thumbnail cache in a scratch folder: names as the standard
// derives them, pictures valid only for their file's URI and time, written
// atomically with private modes, failures recorded, and every broken or
// foreign cache file taken for a missing one.
#include "platform/thumbnailcache.h"
#include "platform/filelist.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/tree_support.h"

#include <QImage>
#include <cstring>
#include <dirent.h>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using platform::ThumbnailCache;
using platform::ThumbnailFlavor;
using platform::ThumbnailSubject;

mode_t ModeOf(const std::string &path)
{
    struct stat st {};
    return lstat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

bool IsRegularFile(const std::string &path)
{
    struct stat st {};
    return lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::vector<std::string> Names(const std::string &dir)
{
    std::vector<std::string> names;
    if (DIR *d = opendir(dir.c_str())) {
        while (dirent *e = readdir(d))
            if (strcmp(e->d_name, ".") != 0 && strcmp(e->d_name, "..") != 0)
                names.push_back(e->d_name);
        closedir(d);
    }
    std::sort(names.begin(), names.end());
    return names;
}

QImage Picture(int width, int height, QRgb colour)
{
    QImage picture(width, height, QImage::Format_ARGB32);
    picture.fill(colour);
    return picture;
}

TEST(ThumbnailNames, UrisAreEscapedAndHashedAsTheStandardSays)
{
    // The first row is the standard's own example.
    const struct {
        std::string path, uri, name;
    } cases[] = {
        {"/home/jens/photos/me.png", "file:///home/jens/photos/me.png", "c6ee772d9e49320e97ec29a7eb5b1697.png"},
        {"/a b/č.png", "file:///a%20b/%C4%8D.png", ""},
        {"/100%/#?.jpg", "file:///100%25/%23%3F.jpg", ""},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(platform::FileUri(c.path), c.uri);
        const std::string name = platform::ThumbnailFileName(c.uri);
        if (!c.name.empty()) {
            EXPECT_EQ(name, c.name);
        }
        EXPECT_EQ(name.size(), 36u) << name;
    }
}

TEST(ThumbnailNames, TheRootComesFromTheEnvironment)
{
    const struct {
        const char *cache, *home, *root;
    } cases[] = {
        {"/x/cache", "/home/u", "/x/cache/thumbnails"},
        {nullptr, "/home/u", "/home/u/.cache/thumbnails"},
        {"relative", "/home/u", "/home/u/.cache/thumbnails"},
        {nullptr, nullptr, ""},
    };
    const QByteArray oldCache = qgetenv("XDG_CACHE_HOME"), oldHome = qgetenv("HOME");
    for (const auto &c : cases) {
        c.cache ? qputenv("XDG_CACHE_HOME", c.cache) : qunsetenv("XDG_CACHE_HOME");
        c.home ? qputenv("HOME", c.home) : qunsetenv("HOME");
        EXPECT_EQ(platform::DesktopThumbnailRoot(), c.root);
    }
    oldCache.isNull() ? qunsetenv("XDG_CACHE_HOME") : qputenv("XDG_CACHE_HOME", oldCache);
    qputenv("HOME", oldHome);
}

TEST(ThumbnailKeys, ModificationTimesMatchInWholeSecondsOrWithTheirFraction)
{
    const struct {
        const char *key;
        long nanoseconds;
        bool same;
    } cases[] = {
        {"1700000000", 0, true},
        {"1700000000", 999999999, true},  // whole seconds, as the standard writes them
        {"1700000000.422144", 422144000, true},
        {"1700000000.422144", 422144999, true},
        {"1700000000.5", 500000000, true},
        {"1700000000.000001", 1000, true},
        {"1700000000.422144", 422145000, false},
        {"1700000001", 0, false},
        {"1699999999.999999", 0, false},
        {"1700000000.", 0, false},
        {"1700000000.1234567890", 123456789, false},
        {"1700000000.4x", 400000000, false},
        {"17e8", 0, false},
        {"", 0, false},
        {" 1700000000", 0, false},
    };
    for (const auto &c : cases) {
        const ThumbnailSubject subject{"file:///a", 1700000000, 0, "", c.nanoseconds};
        EXPECT_EQ(platform::SameModificationTime(c.key, subject), c.same) << c.key << " " << c.nanoseconds;
    }
}

struct Cache : ::testing::Test {
    ScratchDir dir;
    std::string root = dir.Path() + "cache/thumbnails";  // made by the first write
    ThumbnailCache cache{root, "orvanto-test"};
    ThumbnailSubject subject{"file:///photos/a.png", 1700000000, 1234, "image/png"};
    std::string normalFile = root + "/normal/" + platform::ThumbnailFileName(subject.uri);
};

TEST_F(Cache, AStoredPictureIsFoundWithItsKeysAndPrivateModes)
{
    ASSERT_TRUE(cache.Store(subject, ThumbnailFlavor::Normal, Picture(128, 96, qRgb(10, 200, 30))));
    std::optional<QImage> found = cache.Find(subject, ThumbnailFlavor::Normal);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->size(), QSize(128, 96));
    EXPECT_EQ(found->pixel(5, 5), qRgb(10, 200, 30));
    // The keys another file manager reads.
    const QImage written(QString::fromStdString(normalFile));
    EXPECT_EQ(written.text("Thumb::URI").toStdString(), subject.uri);
    EXPECT_EQ(written.text("Thumb::MTime"), "1700000000");
    EXPECT_EQ(written.text("Thumb::Size"), "1234");
    EXPECT_EQ(written.text("Thumb::Mime"), "image/png");
    EXPECT_EQ(ModeOf(normalFile), 0600u);
    for (const std::string &folder : {root, root + "/normal"})
        EXPECT_EQ(ModeOf(folder), 0700u) << folder;
    // No temporary file is left beside it.
    EXPECT_EQ(Names(root + "/normal"), std::vector<std::string>{platform::ThumbnailFileName(subject.uri)});
    // The other flavor holds nothing yet.
    EXPECT_FALSE(cache.Find(subject, ThumbnailFlavor::Large));
}

TEST_F(Cache, APictureOfAnotherTimeOrFileIsNotValid)
{
    ASSERT_TRUE(cache.Store(subject, ThumbnailFlavor::Normal, Picture(64, 64, qRgb(1, 2, 3))));
    ThumbnailSubject newer = subject;
    newer.mtime += 1;
    EXPECT_FALSE(cache.Find(newer, ThumbnailFlavor::Normal));
    // Another file's picture under this file's name: its URI gives it away.
    ThumbnailSubject other{"file:///photos/b.png", subject.mtime, 0, ""};
    ASSERT_TRUE(cache.Store(other, ThumbnailFlavor::Normal, Picture(64, 64, qRgb(1, 2, 3))));
    const std::string otherFile = root + "/normal/" + platform::ThumbnailFileName(other.uri);
    ASSERT_EQ(rename(otherFile.c_str(), normalFile.c_str()), 0);
    EXPECT_FALSE(cache.Find(subject, ThumbnailFlavor::Normal));
}

TEST_F(Cache, BrokenCacheFilesAreTakenForMissingOnes)
{
    ASSERT_TRUE(cache.Store(subject, ThumbnailFlavor::Normal, Picture(8, 8, qRgb(1, 2, 3))));
    const std::string good = ReadFile(normalFile);
    const std::string elsewhere = WriteFile(dir.Path() + "elsewhere.png", good);
    const struct {
        const char *what;
        std::function<void()> make;
    } cases[] = {
        {"truncated", [&] { WriteFile(normalFile, good.substr(0, good.size() / 2)); }},
        {"not a picture", [&] { WriteFile(normalFile, "PNG? no"); }},
        {"a symbolic link to a valid picture", [&] {
             unlink(normalFile.c_str());
             symlink(elsewhere.c_str(), normalFile.c_str());
         }},
        {"a FIFO", [&] {
             unlink(normalFile.c_str());
             mkfifo(normalFile.c_str(), 0600);
         }},
        {"larger than its folder's size", [&] {
             unlink(normalFile.c_str());
             QImage big = Picture(300, 10, qRgb(1, 2, 3));
             big.setText("Thumb::URI", QString::fromStdString(subject.uri));
             big.setText("Thumb::MTime", QString::number(subject.mtime));
             big.save(QString::fromStdString(normalFile), "png");
         }},
    };
    for (const auto &c : cases) {
        c.make();
        EXPECT_FALSE(cache.Find(subject, ThumbnailFlavor::Normal)) << c.what;
        // A new picture replaces the bad file, never writing through it.
        EXPECT_TRUE(cache.Store(subject, ThumbnailFlavor::Normal, Picture(8, 8, qRgb(4, 5, 6)))) << c.what;
        EXPECT_TRUE(cache.Find(subject, ThumbnailFlavor::Normal)) << c.what;
        EXPECT_EQ(ReadFile(elsewhere), good) << c.what;
        EXPECT_EQ(ModeOf(normalFile), 0600u) << c.what;
        EXPECT_TRUE(IsRegularFile(normalFile)) << c.what;
    }
}

TEST_F(Cache, FailuresAreRecordedForTheFileAsItIs)
{
    EXPECT_FALSE(cache.HasFailed(subject));
    ASSERT_TRUE(cache.RecordFailure(subject));
    EXPECT_TRUE(cache.HasFailed(subject));
    const std::string failFile = root + "/fail/orvanto-test/" + platform::ThumbnailFileName(subject.uri);
    EXPECT_EQ(ModeOf(failFile), 0600u);
    EXPECT_EQ(ModeOf(root + "/fail"), 0700u);
    ThumbnailSubject changed = subject;
    changed.mtime += 60;
    EXPECT_FALSE(cache.HasFailed(changed)) << "a changed file is tried again";
    EXPECT_FALSE(cache.Find(subject, ThumbnailFlavor::Normal)) << "a failure is no thumbnail";
}

TEST_F(Cache, NothingIsWrittenThroughALinkedFolder)
{
    const std::string outside = dir.Path() + "outside";
    ASSERT_EQ(mkdir(outside.c_str(), 0700), 0);
    ASSERT_EQ(mkdir((dir.Path() + "cache").c_str(), 0700), 0);
    ASSERT_EQ(mkdir(root.c_str(), 0700), 0);
    ASSERT_EQ(symlink(outside.c_str(), (root + "/normal").c_str()), 0);
    EXPECT_FALSE(cache.Store(subject, ThumbnailFlavor::Normal, Picture(8, 8, qRgb(1, 2, 3))));
    EXPECT_TRUE(Names(outside).empty());
}

TEST_F(Cache, StoringFailsWithoutAWritableFolder)
{
    if (RunningAsRoot())
        GTEST_SKIP() << "root writes into any folder";
    ASSERT_EQ(mkdir((dir.Path() + "cache").c_str(), 0500), 0);
    EXPECT_FALSE(cache.Store(subject, ThumbnailFlavor::Normal, Picture(8, 8, qRgb(1, 2, 3))));
    EXPECT_FALSE(cache.RecordFailure(subject));
    chmod((dir.Path() + "cache").c_str(), 0700);
}

TEST(ThumbnailCacheFolder, FilesInsideTheCacheAreItsOwn)
{
    ScratchDir dir;
    const std::string real = dir.Path() + "real";
    ASSERT_EQ(mkdir(real.c_str(), 0700), 0);
    ASSERT_EQ(symlink(real.c_str(), (dir.Path() + "linked").c_str()), 0);
    const ThumbnailCache cache(dir.Path() + "linked/");
    const struct {
        std::string path;
        bool inside;
    } cases[] = {
        {dir.Path() + "linked/normal/x.png", true},
        {real + "/large/y.png", true},
        {dir.Path() + "linked", false},
        {dir.Path() + "linkedness/z.png", false},
        {dir.Path() + "z.png", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(cache.Holds(c.path), c.inside) << c.path;
}

}  // namespace
