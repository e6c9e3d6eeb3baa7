// Texture slots and their log lines, with the program's own pictures and
// with copies of its data directory that lack some of them.
#include "app/forma.h"
#include "app/maincommands.h"
#include "panel/fmmanazer.h"
#include "platform/datafiles.h"
#include "tests/support/app_fixture.h"
#include "tests/support/scene_driver.h"
#include "tests/support/scene_insides.h"
#include "view3d/texturepicture.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <GL/gl.h>
#include <gtest/gtest.h>

namespace {

const char *const PictureNames[] = {"sea2.bmp", "floppy.bmp", "flobal.bmp", "Drive.bmp", "cdrom2.bmp",
                                    "Icons/ClsdFold.ico", "Icons/Note.ico", "Icons/Traff.ico"};

struct Slots {
    int background, removable, fixed, cd, dir, file, exe;
    bool operator==(const Slots &) const = default;
};

Slots CurrentSlots()
{
    return {View().Resources().backgroundTexture, View().Resources().removableTexture, View().Resources().fixedTexture, View().Resources().cdTexture, View().Resources().dirTexture, View().Resources().fileTexture,
            View().Resources().exeTexture};
}

// The texture lines of the log, in order, with the texture names and the
// data directory replaced by placeholders.
QStringList TextureLines(const QStringList &log, const QString &root)
{
    static const QRegularExpression loaded(QStringLiteral("^(Pripojená textúra č.\\d+ : )\\d+( : .*)$"));
    static const QRegularExpression driveId(QStringLiteral("^(Id textúry pre disk = )\\d+$"));
    QStringList lines;
    for (QString line : log) {
        if (!line.contains(QStringLiteral("textúr")) && !line.startsWith(QStringLiteral("Nepodarilo sa otvoriť")))
            continue;
        line.replace(loaded, QStringLiteral("\\1<name>\\2")).replace(driveId, QStringLiteral("\\1<name>"));
        lines << line.replace(root, QStringLiteral("<data>"));
    }
    return lines;
}

QStringList LoadedLines(std::initializer_list<int> pictures)
{
    QStringList lines;
    int slot = 0;
    for (int picture : pictures)
        lines << QStringLiteral("Pripojená textúra č.%1 : <name> : <data>/bitmaps/%2")
                     .arg(slot++)
                     .arg(QString::fromLatin1(PictureNames[picture]));
    return lines;
}

// Loads the textures again from a copy of the data directory, starting
// from the state the main window has before its first paint; afterwards
// the program's own pictures are loaded again.
class TextureSlots : public ::testing::Test {
protected:
    void SetUp() override
    {
        StartApplication();
        ASSERT_TRUE(copy.isValid());
        QDirIterator files(DataRoot(), QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString source = files.next();
            const QString target = copy.filePath(QDir(DataRoot()).relativeFilePath(source));
            QDir().mkpath(QFileInfo(target).path());
            ASSERT_TRUE(QFile::copy(source, target));
        }
    }

    void TearDown() override
    {
        SetDataRoot({});
        Reload();
    }

    QString Picture(int index) const { return copy.filePath(QStringLiteral("bitmaps/") + PictureNames[index]); }

    // The log lines the loading wrote.
    QStringList Reload()
    {
        Insides(View()).Resources().textureNames.fill(0);
        Insides(View()).Resources().backgroundTexture = Insides(View()).Resources().removableTexture = Insides(View()).Resources().fixedTexture = Insides(View()).Resources().cdTexture = 0;
        Insides(View()).Resources().dirTexture = Insides(View()).Resources().fileTexture = Insides(View()).Resources().exeTexture = 0;
        const int from = LogLineCount();
        EXPECT_TRUE(View().MakeGlCurrent());
        Insides(View()).Resources().LoadTextures();
        return LogTexts(from);
    }

    QStringList ReloadFromCopy()
    {
        SetDataRoot(copy.path());
        rawLines = Reload();
        return TextureLines(rawLines, copy.path());
    }

    QTemporaryDir copy;
    QStringList rawLines;
};

TEST(Textures, StartUpLoadsAllEightPicturesIntoSlotsZeroToSeven)
{
    StartApplication();
    // The start-up's lines end with the line-width line; later tests load
    // the textures again.
    QStringList log = LogTexts();
    while (!log.isEmpty() && !log.last().startsWith(QStringLiteral("Max line width = ")))
        log.removeLast();
    const QStringList lines = TextureLines(log, DataRoot());
    QStringList expected = LoadedLines({0, 1, 2, 3});
    expected << QStringLiteral("Id textúry pre disk = <name>") << LoadedLines({0, 1, 2, 3, 4, 5, 6, 7}).mid(4)
             << QStringLiteral("Pripájanie textúr ukončené. Pripojených textúr: 8 z 8");
    EXPECT_EQ(lines, expected);
    EXPECT_EQ(View().Resources().textureCount, 8);
    EXPECT_EQ(CurrentSlots(), (Slots{0, 1, 3, 4, 5, 6, 7}));
    EXPECT_TRUE(LogTexts().contains(
        QStringLiteral("Id textúry pre disk = %1").arg(View().Resources().textureNames[size_t(View().Resources().fixedTexture)])));
}

TEST_F(TextureSlots, TheUploadedTexelsAreThoseOfThePicture)
{
    ReloadFromCopy();
    struct Case {
        int slot;
        std::optional<TexturePixels> picture;
    };
    const Case cases[] = {{View().Resources().backgroundTexture, DecodeBitmapTexture(Picture(0))},
                          {View().Resources().fileTexture, DecodeIconTexture(Picture(6))}};
    for (const Case &c : cases) {
        ASSERT_TRUE(c.picture.has_value());
        const GLuint name = View().Resources().textureNames[size_t(c.slot)];
        ASSERT_TRUE(glIsTexture(name));
        glBindTexture(GL_TEXTURE_2D, name);
        GLint width = 0, magFilter = 0, minFilter = 0;
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
        glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, &magFilter);
        glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &minFilter);
        EXPECT_EQ(width, c.picture->side);
        EXPECT_EQ(magFilter, GL_NEAREST);
        EXPECT_EQ(minFilter, GL_NEAREST);
        std::vector<std::uint8_t> texels(c.picture->rgba.size());
        glPixelStorei(GL_PACK_ALIGNMENT, 4);
        glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
        EXPECT_EQ(texels, c.picture->rgba) << "slot " << c.slot;
    }
}

TEST_F(TextureSlots, WithoutTheFileIconFilesFallBackToSlotZero)
{
    ASSERT_TRUE(QFile::remove(Picture(6)));
    const QString path = QStringLiteral("<data>/bitmaps/Icons/Note.ico");
    QStringList expected = LoadedLines({0, 1, 2, 3});
    expected << QStringLiteral("Id textúry pre disk = <name>") << LoadedLines({0, 1, 2, 3, 4, 5}).mid(4)
             << QStringLiteral("Nepodarilo sa otvoriť súbor : 6> ") + path
             << QStringLiteral("Nepodarilo sa pripojiť textúru : ") + path
             << QStringLiteral("Pripojená textúra č.6 : <name> : <data>/bitmaps/Icons/Traff.ico")
             << QStringLiteral("Pripájanie textúr ukončené. Pripojených textúr: 7 z 8");
    EXPECT_EQ(ReloadFromCopy(), expected);
    EXPECT_EQ(View().Resources().textureCount, 7);
    EXPECT_EQ(CurrentSlots(), (Slots{0, 1, 3, 4, 5, 0, 6}));

    ScratchDir dir;
    dir.AddFile("notes.txt", 10);
    dir.AddDir("sub");
    OpenInCurrentView(dir.Path());
    for (int i = 0; i < Nav().Listing().count; ++i) {
        const DirEntry &entry = *Nav().Listing().items[size_t(i)];
        EXPECT_EQ(View().Places().entries[size_t(i)].texture, entry.IsDirectory() ? 5 : 0) << entry.name;
    }
    MainWindow().Commands().ShowDriveLevel();
}

TEST_F(TextureSlots, ABrokenPictureFailsLikeAMissingOne)
{
    QFile broken(Picture(1));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly | QIODevice::Truncate));
    broken.write("BM not really a bitmap");
    broken.close();
    const QStringList lines = ReloadFromCopy();
    const QString path = QStringLiteral("<data>/bitmaps/floppy.bmp");
    ASSERT_GE(lines.size(), 3);
    EXPECT_EQ(lines[1], QStringLiteral("Nepodarilo sa otvoriť súbor : 1> ") + path);
    EXPECT_EQ(lines[2], QStringLiteral("Nepodarilo sa pripojiť textúru : ") + path);
    EXPECT_EQ(lines.back(), QStringLiteral("Pripájanie textúr ukončené. Pripojených textúr: 7 z 8"));
    // flobal.bmp takes the slot floppy.bmp would have had; the removable
    // drive's field keeps 0.
    EXPECT_EQ(CurrentSlots(), (Slots{0, 0, 2, 3, 4, 5, 6}));
}

TEST_F(TextureSlots, WithNoPictureAtAllEveryObjectIsUntextured)
{
    ASSERT_TRUE(QDir(copy.filePath(QStringLiteral("bitmaps"))).removeRecursively());
    const QStringList lines = ReloadFromCopy();
    EXPECT_EQ(lines.size(), 8 * 2 + 2);
    EXPECT_EQ(lines.filter(QStringLiteral("Nepodarilo sa otvoriť súbor : 0> ")).size(), 8);
    EXPECT_TRUE(rawLines.contains(QStringLiteral("Id textúry pre disk = 0")));
    EXPECT_EQ(lines.back(), QStringLiteral("Pripájanie textúr ukončené. Pripojených textúr: 0 z 8"));
    EXPECT_EQ(View().Resources().textureCount, 0);
    EXPECT_EQ(CurrentSlots(), (Slots{0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(View().Resources().textureNames[0], 0u);
}

} // namespace
