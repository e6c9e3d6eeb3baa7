// Thumbnails made of pictures: scaled to fit, proportions kept, and every
// bad file (broken, a decompression bomb, a FIFO, unreadable, missing)
// answered at once without decoding it.
#include "platform/picturethumbnail.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/tree_support.h"

#include <QImage>
#include <QtEndian>
#include <chrono>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

using Outcome = platform::PictureThumbnail::Outcome;

std::string SavedPicture(const std::string &path, int width, int height, const char *format)
{
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(qRgb(200, 40, 40));
    picture.save(QString::fromStdString(path), format);
    return path;
}

uint32_t Crc32(const QByteArray &bytes)
{
    uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char byte : bytes) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

QByteArray PngChunk(const QByteArray &type, const QByteArray &data)
{
    char length[4], crc[4];
    qToBigEndian(uint32_t(data.size()), length);
    qToBigEndian(Crc32(type + data), crc);
    return QByteArray(length, 4) + type + data + QByteArray(crc, 4);
}

// A decompression bomb: a PNG that claims width × height pixels, with a
// start of its zero rows packed as tightly as zlib packs them.
std::string ClaimingPng(const std::string &path, uint32_t width, uint32_t height)
{
    char header[13] = {0, 0, 0, 0, 0, 0, 0, 0, 8, 6, 0, 0, 0};
    qToBigEndian(width, header);
    qToBigEndian(height, header + 4);
    const QByteArray rows = qCompress(QByteArray(1 << 20, '\0'), 9).mid(4);  // zlib's stream without Qt's length
    const QByteArray png = QByteArray("\x89PNG\r\n\x1a\n", 8) + PngChunk("IHDR", QByteArray(header, 13)) +
                           PngChunk("IDAT", rows) + PngChunk("IEND", QByteArray());
    return WriteFile(path, png.toStdString());
}

TEST(PictureThumbnail, PicturesFitTheEdgeWithTheirProportions)
{
    ScratchDir dir;
    const struct {
        int width, height;
        const char *format;
        QSize fitted;
    } cases[] = {
        {1600, 1200, "jpg", {128, 96}},
        {300, 900, "png", {42, 128}},
        {2000, 3, "bmp", {128, 1}},
        {16, 8, "png", {16, 8}},  // a small picture is not enlarged
    };
    for (const auto &c : cases) {
        const std::string path = SavedPicture(dir.Path() + "p." + c.format, c.width, c.height, c.format);
        const platform::PictureThumbnail made = platform::MakePictureThumbnail(path, 128);
        ASSERT_EQ(made.outcome, Outcome::Made) << c.format;
        EXPECT_EQ(made.picture.size(), c.fitted) << c.width << "x" << c.height;
        const QColor middle = made.picture.pixelColor(made.picture.width() / 2, made.picture.height() / 2);
        EXPECT_NEAR(middle.red(), 200, 8) << c.format;
    }
}

TEST(PictureThumbnail, BadFilesAreRefusedAtOnce)
{
    ScratchDir dir;
    const std::string good = SavedPicture(dir.Path() + "good.png", 40, 40, "png");
    const std::string corrupt = WriteFile(dir.Path() + "corrupt.png", ReadFile(good).substr(0, 60));
    const std::string fifo = dir.Path() + "photo.png";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const std::string locked = SavedPicture(dir.Path() + "locked.png", 40, 40, "png");
    chmod(locked.c_str(), 0);
    const struct {
        std::string what, path;
        Outcome outcome;
    } cases[] = {
        {"a broken picture", corrupt, Outcome::Broken},
        {"no picture at all", WriteFile(dir.Path() + "text.jpg", "just text"), Outcome::Broken},
        {"a 60000x60000 header", ClaimingPng(dir.Path() + "bomb.png", 60000, 60000), Outcome::TooLarge},
        {"a FIFO named photo.png", fifo, Outcome::NotAFile},
        {"a directory", dir.Path(), Outcome::NotAFile},
        {"a missing file", dir.Path() + "gone.png", Outcome::NotAFile},
        {"an unreadable file", locked, RunningAsRoot() ? Outcome::Made : Outcome::Unreadable},
    };
    for (const auto &c : cases) {
        const auto start = std::chrono::steady_clock::now();
        const platform::PictureThumbnail made = platform::MakePictureThumbnail(c.path, 128);
        EXPECT_EQ(made.outcome, c.outcome) << c.what;
        EXPECT_EQ(made.picture.isNull(), c.outcome != Outcome::Made) << c.what;
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10)) << c.what << " hung";
    }
}

TEST(PictureThumbnail, TheLimitsBoundFileAndPicture)
{
    ScratchDir dir;
    const std::string picture = SavedPicture(dir.Path() + "p.png", 200, 100, "png");
    const struct {
        platform::PictureLimits limits;
        Outcome outcome;
    } cases[] = {
        {{int64_t(1) << 20, 20000, 64}, Outcome::Made},
        {{int64_t(1) << 20, 19999, 64}, Outcome::TooLarge},
        {{50, 100000, 64}, Outcome::TooLarge},
    };
    for (const auto &c : cases)
        EXPECT_EQ(platform::MakePictureThumbnail(picture, 64, c.limits).outcome, c.outcome)
            << c.limits.maxFileBytes << " bytes, " << c.limits.maxPixels << " pixels";
}

}  // namespace
