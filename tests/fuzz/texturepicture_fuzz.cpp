// Pictures of the data directory, any bytes: the first byte picks BMP or
// ICO. A picture decodes to a whole texture of its kind's size, opaque, or
// to nothing.
#include "fuzz_input.h"
#include "view3d/texturepicture.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    EnsureGuiApplication();
    const QByteArray bytes(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    const bool icon = data[0] & 1;
    const std::optional<TexturePixels> texture = icon ? DecodeIconTexture(bytes) : DecodeBitmapTexture(bytes);
    if (!texture)
        return 0;
    const int side = icon ? IconTextureSide : BitmapTextureSide;
    FUZZ_CHECK(texture->side == side && texture->rgba.size() == std::size_t(side * side * 4));
    for (std::size_t i = 3; i < texture->rgba.size(); i += 4)
        FUZZ_CHECK(texture->rgba[i] == 255);
    return 0;
}
