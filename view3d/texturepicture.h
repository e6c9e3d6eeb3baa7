#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

// The texels of one texture made from a picture file: side × side RGBA
// bytes, alpha always 255, row 0 at the bottom as OpenGL counts rows.
struct TexturePixels {
    int side = 0;
    std::vector<std::uint8_t> rgba;
};

constexpr int BitmapTextureSide = 128;
constexpr int IconTextureSide = 32;  // the standard icon size

// A BMP picture as a 128 × 128 texture: its top-left 128 × 128 pixels,
// white where the picture is smaller. Nothing when the file cannot be
// opened, is not a regular file or is not a valid BMP picture.
std::optional<TexturePixels> DecodeBitmapTexture(const QString &path);
std::optional<TexturePixels> DecodeBitmapTexture(const QByteArray &bytes);

// An ICO picture as a 32 × 32 texture: the icon's 32 × 32 image (or its
// largest one, scaled to 32 × 32) drawn over white. Nothing when the file
// cannot be opened, is not a regular file or is not a valid ICO picture.
std::optional<TexturePixels> DecodeIconTexture(const QString &path);
std::optional<TexturePixels> DecodeIconTexture(const QByteArray &bytes);
