// Labels in any script laid out: the stroke font's letters exactly where
// they always stood, other scripts from the system's outlines in reading
// order with their joined forms, and a box for what no font has.
#include "view3d/cp1250.h"
#include "platform/datafiles.h"
#include "view3d/labeltext.h"

#include <QFontDatabase>
#include <QRawFont>
#include <QTextLayout>
#include <algorithm>
#include <array>
#include <gtest/gtest.h>
#include <set>

namespace {

constexpr int LastGlyph = 200;

class LabelText : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QFontDatabase::hasFamily(QStringLiteral("DejaVu Sans"))) << "fonts-dejavu-core is installed";
        for (int code = 32; code <= LastGlyph; ++code) {
            const auto glyph = ReadGlyphFile(DataPath(QStringLiteral(".\\Pismo\\shape%1.orvf").arg(code)));
            ASSERT_TRUE(glyph) << code;
            advance_[size_t(code)] = glyph->advance;
        }
    }

    LabelLayout Lay(const QString &text, int mode = 1) { return LayOutLabel(text, advance_, outlines_, mode); }

    static std::vector<const LabelGlyph *> Outlines(const LabelLayout &layout)
    {
        std::vector<const LabelGlyph *> found;
        for (const LabelGlyph &g : layout.glyphs)
            if (g.outline)
                found.push_back(&g);
        return found;
    }

    // The shapes the font gives each character of text alone (its
    // isolated form).
    std::set<const OutlineShape *> IsolatedShapes(const QString &text)
    {
        std::set<const OutlineShape *> shapes;
        const QRawFont raw = QRawFont::fromFont(outlines_.Font());
        for (quint32 index : raw.glyphIndexesForString(text))
            shapes.insert(&outlines_.Shape(raw, index));
        return shapes;
    }

    std::array<float, LastGlyph + 1> advance_{};
    OutlineGlyphs outlines_{QFont(QStringLiteral("DejaVu Sans"))};
};

TEST_F(LabelText, EveryLetterOfTheStrokeFontStandsWhereLayOutTextPutsIt)
{
    QString everyLetter;
    for (char c = ' '; c <= '~'; ++c)
        everyLetter += QLatin1Char(c);
    everyLetter += QStringLiteral("ľščťžýáíéňúäôóďĽŠČŤŽÝÁÍÉŇÚÓĎ");
    const QString texts[] = {everyLetter, QStringLiteral("[Žltý kôň]"), QStringLiteral("24.12.2026 - 14:53"),
                             QStringLiteral("  1  234  567"), QStringLiteral("R")};
    for (const QString &text : texts) {
        for (int mode : {0, 1}) {
            const std::string cp1250 = Utf8ToCp1250(text.toStdString());
            float penX = 0;
            const std::vector<PlacedGlyph> expected = LayOutText(cp1250, advance_, mode, penX);
            const LabelLayout layout = Lay(text, mode);
            ASSERT_EQ(layout.glyphs.size(), expected.size()) << text.toStdString();
            for (std::size_t i = 0; i < expected.size(); ++i) {
                EXPECT_EQ(layout.glyphs[i].outline, nullptr);
                EXPECT_EQ(layout.glyphs[i].code, expected[i].code);
                EXPECT_EQ(layout.glyphs[i].x, expected[i].x);
                EXPECT_EQ(layout.glyphs[i].y, expected[i].y);
            }
            EXPECT_EQ(layout.penX, penX);
        }
    }
}

TEST_F(LabelText, OnlyCharactersWithAStrokeLetterUseTheStrokeFont)
{
    const std::pair<QString, int> table[] = {
        {QStringLiteral("A"), 'A'},  {QStringLiteral("?"), '?'},  {QStringLiteral("ž"), 133},
        {QStringLiteral("Ó"), 157},  {QStringLiteral("ł"), 0},    {QStringLiteral("ĺ"), 0},  // in Windows-1250, no letter
        {QStringLiteral("€"), 0},    {QStringLiteral("Ω"), 0},    {QStringLiteral("東"), 0},
        {QStringLiteral("e\u0301"), 0},  // e with a combining accent is one character
        {QStringLiteral("\u00A0"), 0},
    };
    for (const auto &[cluster, code] : table)
        EXPECT_EQ(StrokeGlyphOf(cluster), code) << cluster.toStdString();
}

TEST_F(LabelText, AnOutlineRunStandsBetweenStrokeLettersAsOneGlyph)
{
    const LabelLayout layout = Lay(QStringLiteral("Москва.txt"), 0);
    ASSERT_EQ(Outlines(layout).size(), 6u) << "one glyph per Cyrillic letter";
    std::vector<int> strokes;
    for (const LabelGlyph &g : layout.glyphs)
        if (!g.outline)
            strokes.push_back(g.code);
    EXPECT_EQ(strokes, (std::vector<int>{'.', 't', 'x', 't'}));
    // Left to right; the dot one spacing after the run's last letter.
    float previous = -1e9f;
    for (const LabelGlyph &g : layout.glyphs) {
        EXPECT_GT(g.x, previous);
        previous = g.x;
    }
    const float dot = layout.glyphs[6].x, lastLetter = layout.glyphs[5].x;
    EXPECT_GT(dot - lastLetter, 0.3f);
    EXPECT_LT(dot - lastLetter, 1.0f);
    // Mode 0 ends the line at the point, as for the stroke font.
    const float end = layout.glyphs.back().x + advance_['t'];
    EXPECT_NEAR(end, 0, 1e-4f);
    EXPECT_NEAR(layout.penX, GlyphSpacing - layout.widestLine, 1e-4f);
}

TEST_F(LabelText, RightToLeftTextReadsFromTheRight)
{
    // A Hebrew name: its first letter rightmost, the extension on the left.
    const LabelLayout hebrew = Lay(QStringLiteral("שלום.txt"));
    const std::vector<const LabelGlyph *> letters = Outlines(hebrew);
    ASSERT_EQ(letters.size(), 4u);
    const auto [leftmost, rightmost] =
        std::minmax_element(letters.begin(), letters.end(), [](auto *a, auto *b) { return a->x < b->x; });
    EXPECT_TRUE(IsolatedShapes(QStringLiteral("ש")).count((*rightmost)->outline));
    for (const LabelGlyph &g : hebrew.glyphs) {
        if (!g.outline) {
            EXPECT_LT(g.x, (*leftmost)->x) << "stroke letter " << char(g.code) << " stands left of the Hebrew";
        }
    }

    // Two Hebrew words in a left-to-right name: read from the right, the
    // first word on the right, the Latin letter before them on the left.
    const LabelLayout mixed = Lay(QStringLiteral("a אב גד"));
    ASSERT_EQ(mixed.glyphs.size(), 7u);
    EXPECT_EQ(mixed.glyphs.front().code, 'a');
    std::vector<const LabelGlyph *> byX;
    for (const LabelGlyph &g : mixed.glyphs)
        byX.push_back(&g);
    std::sort(byX.begin(), byX.end(), [](auto *a, auto *b) { return a->x < b->x; });
    const QString leftToRight[] = {QStringLiteral("a"), QStringLiteral(" "), QStringLiteral("ד"), QStringLiteral("ג"), QStringLiteral(" "),
                                   QStringLiteral("ב"), QStringLiteral("א")};
    for (std::size_t i = 0; i < byX.size(); ++i) {
        if (byX[i]->outline) {
            EXPECT_TRUE(IsolatedShapes(leftToRight[i]).count(byX[i]->outline)) << i;
        } else {
            EXPECT_EQ(byX[i]->code, leftToRight[i][0].unicode()) << i;
        }
    }
}

TEST_F(LabelText, ArabicLettersTakeTheirJoinedForms)
{
    const QString word = QStringLiteral("سلام");
    const std::set<const OutlineShape *> isolated = IsolatedShapes(word);
    const LabelLayout layout = Lay(word);
    int joinedForms = 0;
    for (const LabelGlyph *g : Outlines(layout))
        joinedForms += isolated.count(g->outline) ? 0 : 1;
    EXPECT_GE(joinedForms, 2) << "initial seen and medial lam differ from their isolated forms";
}

TEST_F(LabelText, ACharacterNoFontHasIsABox)
{
    // U+0378 is unassigned; U+10FFFD is the last private-use character.
    const std::pair<QString, std::size_t> cases[] = {{QStringLiteral("a\u0378b"), 3},
                                                     {QStringLiteral("x") + QString::fromUcs4(U"\U0010FFFD"), 2}};
    for (const auto &[text, glyphs] : cases) {
        const LabelLayout layout = Lay(text);
        ASSERT_EQ(layout.glyphs.size(), glyphs) << text.toStdString();
        EXPECT_EQ(layout.glyphs[1].code, BoxGlyph);
        EXPECT_EQ(layout.glyphs[1].outline, nullptr);
    }
}

// Scripts no font of the machine covers come as runs in a stand-in font
// without outlines, whose every character is a box.
TEST_F(LabelText, AScriptNoInstalledFontCoversIsBoxes)
{
    const std::pair<QFontDatabase::WritingSystem, QString> scripts[] = {
        {QFontDatabase::Devanagari, QStringLiteral("नमस्ते.txt")}, {QFontDatabase::Malayalam, QStringLiteral("മലയാളം")},
        {QFontDatabase::Khmer, QStringLiteral("ខ្មែរ")},           {QFontDatabase::Syriac, QStringLiteral("ܣܘܪܝܝܐ")},
        {QFontDatabase::Thaana, QStringLiteral("ދިވެހި")},
    };
    int tried = 0;
    for (const auto &[system, text] : scripts) {
        if (!QFontDatabase::families(system).isEmpty())
            continue;  // this machine has a font for it
        ++tried;
        const LabelLayout layout = Lay(text);
        int boxes = 0;
        for (const LabelGlyph &g : layout.glyphs) {
            EXPECT_EQ(g.outline, nullptr) << text.toStdString();
            boxes += g.code == BoxGlyph;
        }
        EXPECT_GE(boxes, 4) << text.toStdString();
    }
    if (tried == 0)
        GTEST_SKIP() << "this machine has a font for every script of the table";
}

TEST_F(LabelText, LongNamesInOtherScriptsWrapLikeStrokeText)
{
    const LabelLayout layout = Lay(QStringLiteral("Ελληνικά Ελληνικά Ελληνικά Ελληνικά"));
    EXPECT_GE(layout.lineCount, 2);
    std::set<float> baselines;
    for (const LabelGlyph &g : layout.glyphs)
        baselines.insert(g.y);
    EXPECT_EQ(int(baselines.size()), layout.lineCount);
    EXPECT_EQ(*baselines.begin(), -LineHeight * float(layout.lineCount - 1));
    EXPECT_LE(layout.widestLine, LineWrapWidth + 1.5f) << "a line ends with the letter that passes the width";
    // Centred: every line's first glyph as far left of 0 as its end is right.
    for (float y : baselines) {
        float left = 1e9f;
        for (const LabelGlyph &g : layout.glyphs)
            if (g.y == y)
                left = std::min(left, g.x);
        EXPECT_LT(left, 0);
        EXPECT_GT(left, -layout.widestLine / 2 - 0.2f);
    }
}

TEST_F(LabelText, ATypesetterLaysEachTextOutOnceForEachMode)
{
    LabelTypesetter typesetter(advance_, outlines_);
    const QString name = QStringLiteral("東京.txt");
    const LabelLayout &first = typesetter.Layout(name, 1);
    EXPECT_EQ(&typesetter.Layout(name, 1), &first);
    const LabelLayout &ending = typesetter.Layout(name, 0);
    EXPECT_NE(&ending, &first);
    EXPECT_NE(ending.glyphs.front().x, first.glyphs.front().x);
    const LabelLayout fresh = Lay(name, 1);
    ASSERT_EQ(first.glyphs.size(), fresh.glyphs.size());
    for (std::size_t i = 0; i < fresh.glyphs.size(); ++i)
        EXPECT_EQ(first.glyphs[i].x, fresh.glyphs[i].x);
    // A full typesetter starts again rather than growing without end.
    EXPECT_EQ(typesetter.Kept(), 2u);
    for (std::size_t i = 0; typesetter.Kept() < LabelTypesetter::Capacity; ++i)
        typesetter.Layout(QString::number(i), 1);
    EXPECT_EQ(typesetter.Layout(QStringLiteral("x"), 1).glyphs.size(), 1u);
    EXPECT_EQ(typesetter.Kept(), 1u);
}

}  // namespace
