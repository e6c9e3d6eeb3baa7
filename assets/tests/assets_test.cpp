// Checks the generated data directory as the program reads it: every picture
// decodes at its size, every glyph file follows the glyph format exactly.

#include "glyph.h"
#include "glyph_file.h"
#include "hershey_font.h"
#include "slovak_letters.h"

#include <QImage>
#include <QLineF>
#include <QImageReader>
#include <QSet>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <sstream>
#include <string>

namespace {

const std::filesystem::path kDataDir = ORVANTO_DATA_DIR;
const QColor kKey(255, 0, 255);

struct PictureCase {
    const char* path;
    const char* format;
    int width;
    int height;
};

const PictureCase kPictures[] = {
    {"bitmaps/sea2.bmp", "bmp", 128, 128},       {"bitmaps/floppy.bmp", "bmp", 128, 128},
    {"bitmaps/flobal.bmp", "bmp", 128, 128},     {"bitmaps/Drive.bmp", "bmp", 128, 128},
    {"bitmaps/cdrom2.bmp", "bmp", 128, 128},     {"bitmaps/Icons/ClsdFold.ico", "ico", 32, 32},
    {"bitmaps/Icons/Note.ico", "ico", 32, 32},   {"bitmaps/Icons/Traff.ico", "ico", 32, 32},
    {"bitmaps/Icons/Clsdfold.bmp", "bmp", 16, 16}, {"bitmaps/Icons/arrow.bmp", "bmp", 16, 16},
    {"bitmaps/Icons/note.bmp", "bmp", 16, 16},   {"toolbar/top.bmp", "bmp", 256, 16},
    {"toolbar/bottom.bmp", "bmp", 304, 16},      {"about.bmp", "bmp", 300, 300},
};

QImage readPicture(const std::filesystem::path& path, QByteArray* format = nullptr)
{
    QImageReader reader(QString::fromStdString(path.string()));
    if (format)
        *format = reader.format();  // detected from the content
    return reader.read();
}

int distinctColours(const QImage& image, QRect area)
{
    QSet<QRgb> colours;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            colours.insert(image.pixel(x, y));
    return colours.size();
}

TEST(Pictures, EachDecodesWithItsFormatAndSizeAndShowsSomething)
{
    for (const PictureCase& c : kPictures) {
        SCOPED_TRACE(c.path);
        QByteArray format;
        const QImage image = readPicture(kDataDir / c.path, &format);
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(format, c.format);
        EXPECT_EQ(image.size(), QSize(c.width, c.height));
        EXPECT_GE(distinctColours(image, image.rect()), 3);
    }
}

TEST(Pictures, IconsAreOpaqueInsideAndTransparentAround)
{
    for (const char* name : {"ClsdFold.ico", "Note.ico", "Traff.ico"}) {
        SCOPED_TRACE(name);
        const QImage icon = readPicture(kDataDir / "bitmaps/Icons" / name);
        ASSERT_TRUE(icon.hasAlphaChannel());
        EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0);
        EXPECT_EQ(qAlpha(icon.pixel(16, 16)), 255);
    }
}

// The program's icon in the hicolor theme: a PNG of each size and an SVG,
// transparent around a tile that shows the boxes.
TEST(ProgramIcon, EverySizeIsAPngOfItsSizeAndTheSvgIsWellFormed)
{
    const std::filesystem::path theme = std::filesystem::path(ORVANTO_ICONS_DIR) / "hicolor";
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        SCOPED_TRACE(size);
        QByteArray format;
        const std::string folder = std::to_string(size) + "x" + std::to_string(size);
        const QImage icon = readPicture(theme / folder / "apps/orvanto.png", &format);
        ASSERT_FALSE(icon.isNull());
        EXPECT_EQ(format, "png");
        EXPECT_EQ(icon.size(), QSize(size, size));
        EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0);
        EXPECT_EQ(qAlpha(icon.pixel(size / 2, size / 2)), 255);
        EXPECT_GE(distinctColours(icon, icon.rect()), 4);
    }

    std::ifstream in(theme / "scalable/apps/orvanto.svg");
    const std::string text{std::istreambuf_iterator<char>(in), {}};
    QXmlStreamReader svg(QByteArray::fromStdString(text));
    int polygons = 0;
    QSet<QString> fills;
    while (!svg.atEnd()) {
        if (svg.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (svg.name() == QStringLiteral("svg")) {
            EXPECT_EQ(svg.attributes().value("viewBox"), QStringLiteral("0 0 256 256"));
        }
        if (svg.name() == QStringLiteral("polygon")) {
            ++polygons;
            fills.insert(svg.attributes().value("fill").toString());
            EXPECT_EQ(svg.attributes().value("points").toString().split(' ').size(), 4);
        }
    }
    EXPECT_FALSE(svg.hasError()) << svg.errorString().toStdString();
    EXPECT_EQ(polygons, 6);
    EXPECT_EQ(fills.size(), 6);
}

// Every 16 x 16 picture keeps the key colour at its bottom-left pixel, which
// the program shows transparent, and draws something of its own.
TEST(Pictures, SmallPicturesHaveTheKeyColourAtTheirBottomLeft)
{
    for (const char* path : {"bitmaps/Icons/Clsdfold.bmp", "bitmaps/Icons/arrow.bmp", "bitmaps/Icons/note.bmp",
                             "toolbar/top.bmp", "toolbar/bottom.bmp"}) {
        const QImage strip = readPicture(kDataDir / path);
        ASSERT_FALSE(strip.isNull()) << path;
        for (int left = 0; left < strip.width(); left += 16) {
            SCOPED_TRACE(std::string(path) + " picture " + std::to_string(left / 16));
            EXPECT_EQ(QColor(strip.pixel(left, 15)), kKey);
            EXPECT_GE(distinctColours(strip, QRect(left, 0, 16, 16)), 2);
        }
    }
}

// The glyph file format, read strictly: N, the advance, N / 2 segment lines
// and nothing else.
std::optional<Glyph> readGlyphStrictly(const std::filesystem::path& path)
{
    std::ifstream in(path);
    std::string countLine, advanceLine;
    if (!std::getline(in, countLine) || !std::getline(in, advanceLine))
        return std::nullopt;
    static const std::regex count(R"(\d+)");
    static const std::regex number(R"(-?\d+\.\d{6})");
    static const std::regex segment(
        R"(\{(-?\d+\.\d{6})f , (-?\d+\.\d{6})f \}, \{ (-?\d+\.\d{6})f , (-?\d+\.\d{6})f \})");
    if (!std::regex_match(countLine, count) || !std::regex_match(advanceLine, number))
        return std::nullopt;
    const int points = std::stoi(countLine);
    if (points % 2 != 0)
        return std::nullopt;
    Glyph glyph{std::stod(advanceLine), {}};
    std::string line;
    std::smatch m;
    for (int i = 0; i < points / 2; ++i) {
        if (!std::getline(in, line) || !std::regex_match(line, m, segment))
            return std::nullopt;
        glyph.segments.push_back({{std::stod(m[1]), std::stod(m[2])}, {std::stod(m[3]), std::stod(m[4])}});
    }
    if (std::getline(in, line))
        return std::nullopt;  // trailing content
    return glyph;
}

Glyph glyphFile(int code)
{
    const auto glyph = readGlyphStrictly(kDataDir / "Pismo" / glyphFileName(code));
    return glyph ? *glyph : Glyph{-1.0, {}};
}

bool inSaneBox(QPointF p)
{
    return p.x() >= -0.1 && p.x() <= 1.6 && p.y() >= -0.5 && p.y() <= 1.4;
}

TEST(Glyphs, EveryFileFollowsTheFormatWithinLimits)
{
    for (int code = kFirstGlyphCode; code <= kLastGlyphCode; ++code) {
        SCOPED_TRACE("glyph " + std::to_string(code));
        const auto glyph = readGlyphStrictly(kDataDir / "Pismo" / glyphFileName(code));
        ASSERT_TRUE(glyph.has_value());
        EXPECT_LE(glyph->segments.size(), std::size_t(kMaxGlyphSegments));
        EXPECT_GT(glyph->advance, 0.1);
        EXPECT_LT(glyph->advance, 1.6);
        for (const GlyphSegment& s : glyph->segments) {
            EXPECT_TRUE(inSaneBox(s.from) && inSaneBox(s.to));
            EXPECT_LE(std::max(s.from.x(), s.to.x()), glyph->advance);
        }
    }
}

TEST(Glyphs, SpaceIsBlankAndPrintableCharactersHaveInk)
{
    EXPECT_TRUE(glyphFile(' ').segments.empty());
    for (int code = '!'; code <= '~'; ++code)
        EXPECT_FALSE(glyphFile(code).segments.empty()) << "glyph " << code;
}

// About 18 to 20 characters of ordinary text fill the scene's 9.9-unit line,
// and a date label fits on one.
TEST(Glyphs, LowerCaseTextFitsAboutNineteenCharactersPerLine)
{
    double total = 0;
    for (int code = 'a'; code <= 'z'; ++code)
        total += glyphFile(code).advance + 0.05;
    const double perLine = 9.9 / (total / 26);
    EXPECT_GE(perLine, 17.0);
    EXPECT_LE(perLine, 21.0);

    double date = -0.05;
    for (char c : std::string("24.12.2026 - 01:20"))
        date += glyphFile(c).advance + 0.05;
    EXPECT_LE(date, 9.9);
}

double topOf(const std::vector<GlyphSegment>& segments)
{
    double top = -1.0;
    for (const GlyphSegment& s : segments)
        top = std::max({top, s.from.y(), s.to.y()});
    return top;
}

bool sameSegment(const GlyphSegment& a, const GlyphSegment& b)
{
    return QLineF(a.from, b.from).length() < 1e-6 && QLineF(a.to, b.to).length() < 1e-6;
}

// The accented letter keeps its base letter's strokes (an i its stem) and
// adds the accent clear of the letter's body: above the x-height or the
// capital height, or for the apostrophe of ľ ť ď Ľ right of the ascender.
TEST(Glyphs, SlovakLettersAddTheirAccentClearOfTheBaseLetter)
{
    const double xHeight = topOf(glyphFile('x').segments);
    const double capHeight = topOf(glyphFile('H').segments);
    for (const AccentedLetter& letter : kSlovakLetters) {
        SCOPED_TRACE("glyph " + std::to_string(letter.code));
        const Glyph accented = glyphFile(letter.code);
        const Glyph base = glyphFile(static_cast<unsigned char>(letter.base));
        EXPECT_GT(accented.segments.size(), base.segments.size());

        std::vector<GlyphSegment> accent;
        for (const GlyphSegment& s : accented.segments)
            if (std::none_of(base.segments.begin(), base.segments.end(),
                             [&](const GlyphSegment& b) { return sameSegment(s, b); }))
                accent.push_back(s);
        ASSERT_FALSE(accent.empty());
        const double body = std::isupper(static_cast<unsigned char>(letter.base)) ? capHeight : xHeight;
        for (const GlyphSegment& s : accent) {
            if (letter.accent == Accent::CaronApostrophe) {
                double stemRight = 0;
                for (const GlyphSegment& b : base.segments)
                    for (QPointF end : {b.from, b.to})
                        if (end.y() > 0.9)
                            stemRight = std::max(stemRight, end.x());
                EXPECT_GT(std::min(s.from.x(), s.to.x()), stemRight + 0.05);
                EXPECT_GT(std::min(s.from.y(), s.to.y()), 0.6);
            } else {
                EXPECT_GT(std::min(s.from.y(), s.to.y()), body + 0.05);
            }
        }
    }
}

TEST(HersheyFont, MalformedRecordsAreRejectedWithTheirLine)
{
    const char* const malformed[] = {
        "12345  3JZ",            // fewer pairs than counted
        "12345 xxJZ",            // count not a number
        "12345  0",              // no margin pair
        "1234",                  // shorter than the header
        "12345  1JZRR",          // more pairs than counted
        "12345  2JZ\x01R",       // control character as coordinate
        "",                      // nothing at all
    };
    for (const char* text : malformed) {
        SCOPED_TRACE(text);
        EXPECT_THROW(parseHersheyFont(text), std::runtime_error);
    }
    try {
        parseHersheyFont("12345  1JZ\n12345  3JZ\n");
        FAIL() << "accepted a truncated record";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("line 2"), std::string::npos) << error.what();
    }
}

TEST(HersheyFont, ContinuedRecordsAndPenLiftsAreDecoded)
{
    // "RF" to "RR" and, after the pen lift, "NN" to "VN": two strokes.
    const auto glyphs = parseHersheyFont("12345  6JZRFRR R\nNNVN\n");
    ASSERT_EQ(glyphs.size(), 1u);
    EXPECT_EQ(glyphs[0].left, -8);
    EXPECT_EQ(glyphs[0].right, 8);
    ASSERT_EQ(glyphs[0].strokes.size(), 2u);
    EXPECT_EQ(glyphs[0].strokes[0], (Polyline{{0, -12}, {0, 0}}));
    EXPECT_EQ(glyphs[0].strokes[1], (Polyline{{-4, -4}, {4, -4}}));
}

} // namespace
