#include "data_files.h"

#include "about_picture.h"
#include "entry_icons.h"
#include "glyph_file.h"
#include "glyph_set.h"
#include "picture_file.h"
#include "textures.h"
#include "toolbar_pictures.h"

#include <functional>

namespace {

struct PictureFile {
    const char* path;  // inside the data directory
    const char* format;
    std::function<QImage()> draw;
};

} // namespace

void writeDataFiles(const std::filesystem::path& dataDir, const std::filesystem::path& hersheyFont)
{
    const GlyphSet glyphs = buildGlyphSet(readHersheyFont(hersheyFont));
    writeGlyphFiles(dataDir / "Pismo", glyphs);

    const PictureFile pictures[] = {
        {"bitmaps/sea2.bmp", "BMP", skyTexture},
        {"bitmaps/floppy.bmp", "BMP", floppyFrontTexture},
        {"bitmaps/flobal.bmp", "BMP", floppySideTexture},
        {"bitmaps/Drive.bmp", "BMP", hardDriveTexture},
        {"bitmaps/cdrom2.bmp", "BMP", cdTexture},
        {"bitmaps/Icons/ClsdFold.ico", "ICO", folderIcon},
        {"bitmaps/Icons/Note.ico", "ICO", noteIcon},
        {"bitmaps/Icons/Traff.ico", "ICO", programIcon},
        {"bitmaps/Icons/Clsdfold.bmp", "BMP", folderPicture},
        {"bitmaps/Icons/arrow.bmp", "BMP", upPicture},
        {"bitmaps/Icons/note.bmp", "BMP", notePicture},
        {"toolbar/top.bmp", "BMP", topToolbarStrip},
        {"toolbar/bottom.bmp", "BMP", bottomToolbarStrip},
        {"about.bmp", "BMP", [&glyphs] { return aboutPicture(glyphs); }},
    };
    for (const PictureFile& picture : pictures)
        savePicture(picture.draw(), dataDir / picture.path, picture.format);
}
