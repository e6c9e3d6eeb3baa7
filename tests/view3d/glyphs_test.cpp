#include "view3d/cp1250.h"
#include "view3d/glyphs.h"

#include <QFile>
#include <QTemporaryDir>
#include <array>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

TEST(MapGlyph, SlovakLettersHaveGlyphsOfTheirOwn)
{
    const std::pair<unsigned char, int> table[] = {
        {0xBE, 129}, {0x9A, 130}, {0xE8, 131}, {0x9D, 132}, {0x9E, 133}, {0xFD, 134}, {0xE1, 135},
        {0xED, 136}, {0xE9, 137}, {0xF2, 138}, {0xFA, 139}, {0xE4, 140}, {0xF4, 141}, {0xF3, 142},
        {0xEF, 143}, {0xBC, 144}, {0x8A, 145}, {0xC8, 146}, {0x8D, 147}, {0x8E, 148}, {0xDD, 149},
        {0xC1, 150}, {0xCD, 151}, {0xC9, 152}, {0xD2, 153}, {0xDA, 154}, {0xD3, 157}, {0xCF, 158},
    };
    for (const auto &[byte, glyph] : table)
        EXPECT_EQ(MapGlyph(byte), glyph) << int(byte);
}

TEST(MapGlyph, PrintableAsciiIsItselfAndEverythingElseIsAQuestionMark)
{
    for (int byte = 32; byte <= 127; ++byte)
        EXPECT_EQ(MapGlyph(static_cast<unsigned char>(byte)), byte);
    for (int byte = 0; byte < 32; ++byte)
        EXPECT_EQ(MapGlyph(static_cast<unsigned char>(byte)), '?') << "control character " << byte;
    // ĺ ŕ Ĺ Ŕ Ä Ô and bytes without a letter.
    for (unsigned char byte : {0xE5, 0xE0, 0xC5, 0xC0, 0xC4, 0xD4, 0x80, 0x81, 0xA0, 0xFF})
        EXPECT_EQ(MapGlyph(byte), '?') << int(byte);
}

TEST(MapGlyph, WordsConvertedFromUtf8)
{
    auto glyphs = [](const char *utf8) {
        std::vector<int> codes;
        for (char c : Utf8ToCp1250(utf8))
            codes.push_back(MapGlyph(static_cast<unsigned char>(c)));
        return codes;
    };
    EXPECT_EQ(glyphs("Žltý kôň"), (std::vector<int>{148, 'l', 't', 134, ' ', 'k', 141, 138}));
    EXPECT_EQ(glyphs("ĹÔ"), (std::vector<int>{'?', '?'}));
    EXPECT_EQ(glyphs("a\tb\n"), (std::vector<int>{'a', '?', 'b', '?'}));
}

class LineBreaking : public ::testing::Test {
protected:
    LineBreaking()
    {
        advance['a'] = 1.0f;
        advance['W'] = 3.0f;
        advance['X'] = 12.0f;
        advance['?'] = 0.5f;
    }

    std::vector<std::string> Lines(const std::string &text) const
    {
        std::vector<std::string> result;
        for (const TextLine &line : BreakTextLines(text, advance))
            result.push_back(text.substr(line.start, line.length));
        return result;
    }

    std::array<float, 201> advance{};
};

TEST_F(LineBreaking, TheCharacterThatCrossesTheLimitStaysOnTheLine)
{
    using Lines_ = std::vector<std::string>;
    EXPECT_EQ(Lines("aaaaaaaaa"), Lines_{"aaaaaaaaa"});        // 9.0
    EXPECT_EQ(Lines("aaaaaaaaaa"), Lines_{"aaaaaaaaaa"});      // the tenth crosses 9.9
    EXPECT_EQ(Lines("aaaaaaaaaaaa"), (Lines_{"aaaaaaaaaa", "aa"}));
    EXPECT_EQ(Lines("WWWWa"), (Lines_{"WWWW", "a"}));          // 12 after the fourth W
    EXPECT_EQ(Lines("aaaaaaaaaWa"), (Lines_{"aaaaaaaaaW", "a"}));
}

TEST_F(LineBreaking, ACharacterWiderThanTheLimitIsALineOfItsOwn)
{
    using Lines_ = std::vector<std::string>;
    EXPECT_EQ(Lines("X"), Lines_{"X"});
    EXPECT_EQ(Lines("XX"), (Lines_{"X", "X"}));
    EXPECT_EQ(Lines("Xa"), (Lines_{"X", "a"}));
}

TEST_F(LineBreaking, WidthIsTheAdvancesPlusTheGapsBetweenGlyphs)
{
    const auto lines = BreakTextLines("aaaaaaaaaaaa", advance);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NEAR(lines[0].width, 10.0f + 9 * 0.05f, 1e-5);
    EXPECT_NEAR(lines[1].width, 2.0f + 0.05f, 1e-5);
    EXPECT_NEAR(BreakTextLines("X", advance)[0].width, 12.0f, 1e-5);
}

TEST_F(LineBreaking, ControlCharactersAreMeasuredAsQuestionMarks)
{
    const auto lines = BreakTextLines("\x01\x1f", advance);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NEAR(lines[0].width, 0.5f + 0.5f + 0.05f, 1e-5);
}

TEST_F(LineBreaking, GlyphsWithoutAdvanceNeverWrapAndEmptyTextHasNoLines)
{
    EXPECT_TRUE(BreakTextLines("", advance).empty());
    const std::string missing(40, 'b');  // no advance: as with a missing font file
    EXPECT_EQ(Lines(missing), std::vector<std::string>{missing});
}

TEST(GlyphFile, ReadsAdvanceAndSegments)
{
    const GlyphShape glyph = ParseGlyph("6\n0.881905\n"
                                        "{0.440952f , 1.000000f }, { 0.060000f , 0.000000f }\n"
                                        "{0.440952f , 1.000000f }, { 0.821905f , 0.000000f }\n"
                                        "{-0.2e1f,+0.5f},{ .25f ,1.f }\n");
    EXPECT_FLOAT_EQ(glyph.advance, 0.881905f);
    ASSERT_EQ(glyph.segments.size(), 3u);
    EXPECT_FLOAT_EQ(glyph.segments[0].x1, 0.440952f);
    EXPECT_FLOAT_EQ(glyph.segments[0].y1, 1.0f);
    EXPECT_FLOAT_EQ(glyph.segments[1].x2, 0.821905f);
    EXPECT_FLOAT_EQ(glyph.segments[2].x1, -2.0f);
    EXPECT_FLOAT_EQ(glyph.segments[2].y1, 0.5f);
    EXPECT_FLOAT_EQ(glyph.segments[2].x2, 0.25f);
    EXPECT_FLOAT_EQ(glyph.segments[2].y2, 1.0f);
}

TEST(GlyphFile, FewerThanTwoPointsGiveAnAdvanceButNoStrokes)
{
    for (const char *text : {"0\n0.45\n", "1\n0.5\n{0.1f , 0.2f }, { 0.3f , 0.4f }\n", "-4\n0.5\n"}) {
        const GlyphShape glyph = ParseGlyph(text);
        EXPECT_GT(glyph.advance, 0.4f) << text;
        EXPECT_TRUE(glyph.segments.empty()) << text;
    }
    // An odd count draws the whole segments only.
    EXPECT_EQ(ParseGlyph("3\n1\n{0f,0f},{1f,1f}\n{2f,2f},{3f,3f}\n").segments.size(), 1u);
}

TEST(GlyphFile, StopsAtTheFirstMismatchKeepingWhatWasRead)
{
    struct Case {
        const char *text;
        float advance;
        std::size_t segments;
    };
    const Case cases[] = {
        {"", 0, 0},
        {"x\n0.5\n", 0, 0},                                             // no count
        {"4\n{0f,0f},{1f,1f}\n", 0, 0},                                 // no advance
        {"4\n0.7\n{0f,0f},{1f,1f}\n{2f,2f},{3,3f}\n", 0.7f, 1},         // 'f' missing
        {"4\n0.7\n{0f,0f},{1f,1f}\n{2f;2f},{3f,3f}\n", 0.7f, 1},        // ';' for ','
        {"4\n0.7\n{0f,0f},{1f,1f}\n{2f,2f} {3f,3f}\n", 0.7f, 1},        // ',' between points
        {"4\n0.7\n{0f,0f},{1f,1f}\n{2f,2f},{3f,", 0.7f, 1},             // cut off
        {"10\n0.7\n{0f,0f},{1f,1f}\n{2f,2f},{3f,3f}\n", 0.7f, 2},       // fewer lines than said
        {"4\n0.7\n{0f,0f},{1f,1f}\n{1e99f,2f},{3f,3f}\n", 0.7f, 1},     // out of range
        {"4\n0.7\n{inf,0f},{1f,1f}\n", 0.7f, 0},
        {"0 1e39", 0, 0},                                               // advance out of range
        {"2\n-1e39\n{0f,0f},{1f,1f}\n", 0, 0},
        {"2\n0.7\n{0f,0f},{1f,1e39f}\n", 0.7f, 0},
    };
    for (const Case &c : cases) {
        const GlyphShape glyph = ParseGlyph(c.text);
        EXPECT_FLOAT_EQ(glyph.advance, c.advance) << c.text;
        EXPECT_EQ(glyph.segments.size(), c.segments) << c.text;
    }
}

TEST(GlyphFile, SegmentsPastTheTwentiethAreIgnored)
{
    std::string text = "50\n1.0\n";
    for (int i = 0; i < 25; ++i)
        text += "{" + std::to_string(i) + "f , 0f }, { 0f , 1f }\n";
    const GlyphShape glyph = ParseGlyph(text);
    ASSERT_EQ(glyph.segments.size(), std::size_t(MaxGlyphSegments));
    EXPECT_FLOAT_EQ(glyph.segments.back().x1, 19.0f);
}

TEST(GlyphFile, AFileThatCannotBeOpenedGivesNothing)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    EXPECT_FALSE(ReadGlyphFile(dir.filePath("shape65.orvf")).has_value());
    EXPECT_FALSE(ReadGlyphFile(dir.path()).has_value());  // a directory
    const QString fifo = dir.filePath("shape67.orvf");  // no program writes to it
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    EXPECT_FALSE(ReadGlyphFile(fifo).has_value());

    QFile file(dir.filePath("shape66.orvf"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("2\r\n0.6\r\n{0.1f , 0.2f }, { 0.3f , 0.4f }\r\n");  // DOS line ends
    file.close();
    const auto glyph = ReadGlyphFile(file.fileName());
    ASSERT_TRUE(glyph.has_value());
    EXPECT_FLOAT_EQ(glyph->advance, 0.6f);
    ASSERT_EQ(glyph->segments.size(), 1u);
    EXPECT_FLOAT_EQ(glyph->segments[0].y2, 0.4f);
}

} // namespace
