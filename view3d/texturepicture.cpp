#include "view3d/texturepicture.h"

#include "platform/datafileread.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QPainter>

namespace {

// Reads every image of a picture file's bytes in the given format only,
// whatever its name or content claims to be.
std::vector<QImage> ReadImages(const QByteArray &bytes, const char *format)
{
    std::vector<QImage> images;
    QBuffer file;
    file.setData(bytes);
    file.open(QIODevice::ReadOnly);
    QImageReader reader(&file, format);
    reader.setAutoDetectImageFormat(false);
    const int count = std::max(reader.imageCount(), 1);
    for (int i = 0; i < count; ++i) {
        if (i > 0 && !reader.jumpToImage(i))
            break;
        QImage image = reader.read();
        if (image.isNull())
            break;
        images.push_back(std::move(image));
    }
    return images;
}

// Texels from the top-left side × side pixels of picture, bottom row first.
TexturePixels TexelsOf(const QImage &picture, int side)
{
    const QImage pixels = picture.convertToFormat(QImage::Format_ARGB32);
    TexturePixels texture{side, std::vector<std::uint8_t>(static_cast<std::size_t>(side * side * 4))};
    auto texel = texture.rgba.begin();
    for (int row = 0; row < side; ++row) {
        const int y = side - 1 - row;
        for (int x = 0; x < side; ++x) {
            const QRgb colour = x < pixels.width() && y < pixels.height() ? pixels.pixel(x, y) : qRgb(255, 255, 255);
            *texel++ = static_cast<std::uint8_t>(qRed(colour));
            *texel++ = static_cast<std::uint8_t>(qGreen(colour));
            *texel++ = static_cast<std::uint8_t>(qBlue(colour));
            *texel++ = 255;
        }
    }
    return texture;
}

// The image an icon shows at the standard size: the one of exactly that
// size, else the largest, scaled.
QImage StandardSizeIcon(const std::vector<QImage> &images)
{
    const QSize standard(IconTextureSide, IconTextureSide);
    const QImage *largest = &images.front();
    for (const QImage &image : images) {
        if (image.size() == standard)
            return image;
        if (image.width() * image.height() > largest->width() * largest->height())
            largest = &image;
    }
    return largest->scaled(standard, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace

std::optional<TexturePixels> DecodeBitmapTexture(const QString &path)
{
    const std::optional<QByteArray> bytes = ReadDataFile(path, MaxPictureFileBytes);
    return bytes ? DecodeBitmapTexture(*bytes) : std::nullopt;
}

std::optional<TexturePixels> DecodeIconTexture(const QString &path)
{
    const std::optional<QByteArray> bytes = ReadDataFile(path, MaxPictureFileBytes);
    return bytes ? DecodeIconTexture(*bytes) : std::nullopt;
}

std::optional<TexturePixels> DecodeBitmapTexture(const QByteArray &bytes)
{
    const std::vector<QImage> images = ReadImages(bytes, "bmp");
    if (images.empty())
        return std::nullopt;
    return TexelsOf(images.front(), BitmapTextureSide);
}

std::optional<TexturePixels> DecodeIconTexture(const QByteArray &bytes)
{
    const std::vector<QImage> images = ReadImages(bytes, "ico");
    if (images.empty())
        return std::nullopt;
    // The icon is drawn into a white scratch picture, so transparent icon
    // pixels show white.
    QImage scratch(BitmapTextureSide, BitmapTextureSide, QImage::Format_RGB32);
    scratch.fill(Qt::white);
    QPainter(&scratch).drawImage(0, 0, StandardSizeIcon(images));
    return TexelsOf(scratch, IconTextureSide);
}
