// The eight pictures of the scene loaded into texture slots, in load order.
#include "view3d/sceneresources.h"

#include "platform/datafiles.h"
#include "view3d/texts.h"
#include "view3d/texturebind.h"
#include "view3d/texturepicture.h"

#include <GL/gl.h>

namespace {

struct TextureRow {
    const char *path;
    SceneResources::TextureKind kind;
    int SceneResources::*slot;  // null: the removable drive's sides, the slot after its front
};

constexpr TextureRow TextureRows[] = {
    {".\\bitmaps\\sea2.bmp", SceneResources::BitmapPicture, &SceneResources::backgroundTexture},
    {".\\bitmaps\\floppy.bmp", SceneResources::BitmapPicture, &SceneResources::removableTexture},
    {".\\bitmaps\\flobal.bmp", SceneResources::BitmapPicture, nullptr},
    {".\\bitmaps\\Drive.bmp", SceneResources::BitmapPicture, &SceneResources::fixedTexture},
    {".\\bitmaps\\cdrom2.bmp", SceneResources::BitmapPicture, &SceneResources::cdTexture},
    {".\\bitmaps\\Icons\\ClsdFold.ico", SceneResources::IconPicture, &SceneResources::dirTexture},
    {".\\bitmaps\\Icons\\Note.ico", SceneResources::IconPicture, &SceneResources::fileTexture},
    {".\\bitmaps\\Icons\\Traff.ico", SceneResources::IconPicture, &SceneResources::exeTexture},
};

std::optional<TexturePixels> DecodePicture(SceneResources::TextureKind kind, const QString &path)
{
    return kind == SceneResources::BitmapPicture ? DecodeBitmapTexture(path) : DecodeIconTexture(path);
}

} // namespace

ScenePictures ReadScenePictures(const QString &root)
{
    ScenePictures read{root, {}};
    for (const TextureRow &row : TextureRows) {
        const QString path = DataPathUnder(root, QString::fromLatin1(row.path));
        read.pictures.push_back({path, DecodePicture(row.kind, path)});
    }
    return read;
}

void SceneResources::LoadTextures()
{
    const ScenePictures read = picturesAhead_.Take(DataRoot());
    textureCount = 0;
    int failures = 0;
    for (size_t i = 0; i < std::size(TextureRows); ++i) {
        const TextureRow &row = TextureRows[i];
        const ScenePicture &picture = read.pictures[i];
        if (LoadTexture(picture.pixels, picture.path)) {
            if (row.slot)
                this->*row.slot = textureCount - 1;
        } else {
            ++failures;
        }
        if (row.slot == &SceneResources::fixedTexture)
            log_(SceneText::tr("Id textúry pre disk = ") + QString::number(textureNames[size_t(fixedTexture)]));
    }
    log_(SceneText::tr("Pripájanie textúr ukončené. Pripojených textúr: %1 z %2")
              .arg(textureCount)
              .arg(textureCount + failures));
}

// A picture that cannot be opened and one that is not a valid picture of
// its kind fail alike: both lines are logged and no slot is used.
bool SceneResources::LoadTexture(TextureKind kind, const QString &path)
{
    return LoadTexture(DecodePicture(kind, path), path);
}

bool SceneResources::LoadTexture(const std::optional<TexturePixels> &picture, const QString &path)
{
    if (!picture) {
        log_(SceneText::tr("Nepodarilo sa otvoriť súbor : %1> %2").arg(textureCount).arg(path));
        log_(SceneText::tr("Nepodarilo sa pripojiť textúru : ") + path);
        return false;
    }
    makeCurrent_();
    GLuint &name = textureNames[size_t(textureCount)];
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glGenTextures(1, &name);
    BindNearest(name);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, picture->side, picture->side, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 picture->rgba.data());
    log_(SceneText::tr("Pripojená textúra č.%1 : %2 : %3").arg(textureCount).arg(name).arg(path));
    ++textureCount;
    return true;
}
