// The eight pictures of the scene loaded into texture slots, in load order.
#include "app/forma.h"

#include "view3d/datafiles.h"
#include "view3d/texturebind.h"
#include "view3d/texturepicture.h"

#include <GL/gl.h>

namespace {

struct TextureRow {
    const char *path;
    TForma::TextureKind kind;
    int TForma::*slot;  // null: the removable drive's sides, the slot after its front
};

constexpr TextureRow TextureRows[] = {
    {".\\bitmaps\\sea2.bmp", TForma::BitmapPicture, &TForma::backgroundTexture},
    {".\\bitmaps\\floppy.bmp", TForma::BitmapPicture, &TForma::removableTexture},
    {".\\bitmaps\\flobal.bmp", TForma::BitmapPicture, nullptr},
    {".\\bitmaps\\Drive.bmp", TForma::BitmapPicture, &TForma::fixedTexture},
    {".\\bitmaps\\cdrom2.bmp", TForma::BitmapPicture, &TForma::cdTexture},
    {".\\bitmaps\\Icons\\ClsdFold.ico", TForma::IconPicture, &TForma::dirTexture},
    {".\\bitmaps\\Icons\\Note.ico", TForma::IconPicture, &TForma::fileTexture},
    {".\\bitmaps\\Icons\\Traff.ico", TForma::IconPicture, &TForma::exeTexture},
};

std::optional<TexturePixels> DecodePicture(TForma::TextureKind kind, const QString &path)
{
    return kind == TForma::BitmapPicture ? DecodeBitmapTexture(path) : DecodeIconTexture(path);
}

} // namespace

void TForma::LoadTextures()
{
    textureCount = 0;
    int failures = 0;
    for (const TextureRow &row : TextureRows) {
        if (LoadTexture(row.kind, DataPath(QString::fromLatin1(row.path)))) {
            if (row.slot)
                this->*row.slot = textureCount - 1;
        } else {
            ++failures;
        }
        if (row.slot == &TForma::fixedTexture)
            Loguj(QStringLiteral("Id textúry pre disk = ") + QString::number(textureNames[size_t(fixedTexture)]));
    }
    Loguj(QStringLiteral("Pripájanie textúr ukončené. Pripojených textúr: %1 z %2")
              .arg(textureCount)
              .arg(textureCount + failures));
}

// A picture that cannot be opened and one that is not a valid picture of
// its kind fail alike: both lines are logged and no slot is used.
bool TForma::LoadTexture(TextureKind kind, const QString &path)
{
    const std::optional<TexturePixels> picture = DecodePicture(kind, path);
    if (!picture) {
        Loguj(QStringLiteral("Nepodarilo sa otvoriť súbor : %1> %2").arg(textureCount).arg(path));
        Loguj(QStringLiteral("Nepodarilo sa pripojiť textúru : ") + path);
        return false;
    }
    MakeGlCurrent();
    GLuint &name = textureNames[size_t(textureCount)];
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glGenTextures(1, &name);
    BindNearest(name);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, picture->side, picture->side, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 picture->rgba.data());
    Loguj(QStringLiteral("Pripojená textúra č.%1 : %2 : %3").arg(textureCount).arg(name).arg(path));
    ++textureCount;
    return true;
}
