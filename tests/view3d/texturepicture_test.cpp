#include "view3d/texturepicture.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// The texel at column x of texture row r (row 0 at the bottom).
QRgb Texel(const TexturePixels &t, int x, int r)
{
    const auto *p = &t.rgba[std::size_t((r * t.side + x) * 4)];
    EXPECT_EQ(p[3], 255);
    return qRgb(p[0], p[1], p[2]);
}

// A picture whose every pixel tells its place.
QImage Numbered(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(x % 256, y % 256, 77));
    return image;
}

QByteArray Encoded(const QImage &image, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(image.save(&buffer, format));
    return bytes;
}

// An icon file holding each image, built from the single-image icons Qt
// writes: one header, one directory entry per image, then the images.
QByteArray IconFile(const std::vector<QImage> &images)
{
    constexpr int headerSize = 6, entrySize = 16;
    QByteArray header(headerSize, '\0'), entries, data;
    qToLittleEndian<quint16>(1, header.data() + 2);
    qToLittleEndian<quint16>(quint16(images.size()), header.data() + 4);
    const int dataStart = headerSize + entrySize * int(images.size());
    for (const QImage &image : images) {
        const QByteArray single = Encoded(image, "ico");
        QByteArray entry = single.mid(headerSize, entrySize);
        const quint32 offset = qFromLittleEndian<quint32>(entry.constData() + 12);
        qToLittleEndian<quint32>(quint32(dataStart + data.size()), entry.data() + 12);
        entries += entry;
        data += single.mid(int(offset));
    }
    return header + entries + data;
}

class TexturePicture : public ::testing::Test {
protected:
    QString Write(const QString &name, const QByteArray &bytes)
    {
        QFile file(dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }

    QTemporaryDir dir;
};

TEST_F(TexturePicture, BitmapRowsAreTurnedSoThatTheTopOfThePictureIsTheTopOfTheTexture)
{
    const auto t = DecodeBitmapTexture(Write("sea2.bmp", Encoded(Numbered(128, 128), "bmp")));
    ASSERT_TRUE(t.has_value());
    ASSERT_EQ(t->side, 128);
    ASSERT_EQ(t->rgba.size(), std::size_t(128 * 128 * 4));
    EXPECT_EQ(Texel(*t, 0, 0), qRgb(0, 127, 77));
    EXPECT_EQ(Texel(*t, 5, 127), qRgb(5, 0, 77));
    EXPECT_EQ(Texel(*t, 127, 100), qRgb(127, 27, 77));
}

TEST_F(TexturePicture, ASmallBitmapIsFilledWithWhiteAndALargeOneCut)
{
    const auto small = DecodeBitmapTexture(Write("small.bmp", Encoded(Numbered(64, 32), "bmp")));
    ASSERT_TRUE(small.has_value());
    EXPECT_EQ(Texel(*small, 10, 127), qRgb(10, 0, 77));   // picture row 0
    EXPECT_EQ(Texel(*small, 63, 96), qRgb(63, 31, 77));   // picture row 31
    EXPECT_EQ(Texel(*small, 64, 127), qRgb(255, 255, 255));
    EXPECT_EQ(Texel(*small, 10, 95), qRgb(255, 255, 255));
    EXPECT_EQ(Texel(*small, 0, 0), qRgb(255, 255, 255));

    const auto large = DecodeBitmapTexture(Write("large.bmp", Encoded(Numbered(300, 200), "bmp")));
    ASSERT_TRUE(large.has_value());
    EXPECT_EQ(large->side, 128);
    EXPECT_EQ(Texel(*large, 127, 0), qRgb(127, 127, 77));
}

TEST_F(TexturePicture, AnIconShowsItsStandardSizeImageOverWhite)
{
    QImage small(16, 16, QImage::Format_ARGB32), standard(32, 32, QImage::Format_ARGB32),
        big(48, 48, QImage::Format_ARGB32);
    small.fill(Qt::red);
    big.fill(Qt::green);
    standard.fill(Qt::transparent);
    QPainter(&standard).fillRect(0, 0, 32, 16, Qt::blue);  // upper half blue, lower half clear

    const auto t = DecodeIconTexture(Write("Note.ico", IconFile({small, standard, big})));
    ASSERT_TRUE(t.has_value());
    ASSERT_EQ(t->side, 32);
    ASSERT_EQ(t->rgba.size(), std::size_t(32 * 32 * 4));
    EXPECT_EQ(Texel(*t, 3, 31), qRgb(0, 0, 255));  // top row of the icon
    EXPECT_EQ(Texel(*t, 31, 16), qRgb(0, 0, 255));
    EXPECT_EQ(Texel(*t, 3, 0), qRgb(255, 255, 255));  // transparent: the white scratch picture
}

TEST_F(TexturePicture, AnIconWithoutAStandardSizeImageIsScaled)
{
    QImage small(16, 16, QImage::Format_ARGB32);
    small.fill(Qt::red);
    const auto t = DecodeIconTexture(Write("small.ico", IconFile({small})));
    ASSERT_TRUE(t.has_value());
    EXPECT_EQ(Texel(*t, 0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(Texel(*t, 31, 31), qRgb(255, 0, 0));
}

TEST_F(TexturePicture, MissingBrokenAndOtherKindsOfPicturesGiveNothing)
{
    const QByteArray bmp = Encoded(Numbered(128, 128), "bmp");
    const QString missing = dir.filePath("missing.bmp");
    const QString text = Write("text.bmp", "not a picture at all\n");
    const QString empty = Write("empty.bmp", "");
    const QString cut = Write("cut.bmp", bmp.left(40));
    const QString png = Write("png.bmp", Encoded(Numbered(128, 128), "png"));
    const QString bmpAsIcon = Write("bmp.ico", bmp);
    // A FIFO no program writes to: opening it for reading would wait for ever.
    const QString fifo = dir.filePath("fifo.bmp");
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    for (const QString &path : {missing, text, empty, cut, png, dir.path(), fifo})
        EXPECT_FALSE(DecodeBitmapTexture(path).has_value()) << path.toStdString();
    for (const QString &path : {missing, text, empty, bmpAsIcon, dir.path(), fifo})
        EXPECT_FALSE(DecodeIconTexture(path).has_value()) << path.toStdString();
}

} // namespace
