// Labels drawn with the stroke font for real and read back: where the
// lines stand, where the matrix is left, and a missing font folder.
#include "app/forma.h"
#include "platform/datafiles.h"
#include "tests/support/app_fixture.h"
#include "tests/support/scene_driver.h"
#include "tests/support/scene_insides.h"
#include "view3d/cp1250.h"
#include "view3d/glyphs.h"
#include "view3d/labeltext.h"

#include "app/eventlogstore.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <sys/stat.h>
#include <functional>
#include <GL/gl.h>
#include <gtest/gtest.h>

namespace {

// A 400 x 400 pixel square showing x and y from -10 to 10 (20 pixels per
// unit), the origin at pixel (200, 200), white text on black.
constexpr int Side = 400;
constexpr float PixelsPerUnit = 20.0f;
constexpr int Origin = Side / 2;

struct LitArea {
    int count = 0, left = Side, right = -1, bottom = Side, top = -1;
};

class TextDrawing : public ::testing::Test {
protected:
    void SetUp() override
    {
        StartApplication();
        ASSERT_TRUE(View().MakeGlCurrent());
        glPushAttrib(GL_ALL_ATTRIB_BITS);
        glViewport(0, 0, Side, Side);
        glMatrixMode(GL_PROJECTION);
        glPushMatrix();
        glLoadIdentity();
        glOrtho(-10, 10, -10, 10, -1, 1);
        glMatrixMode(GL_MODELVIEW);
        glPushMatrix();
        glDisable(GL_TEXTURE_2D);
        glDisable(GL_LIGHTING);
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        glDisable(GL_BLEND);
        glLineWidth(1.0f);
    }

    void TearDown() override
    {
        glMatrixMode(GL_PROJECTION);
        glPopMatrix();
        glMatrixMode(GL_MODELVIEW);
        glPopMatrix();
        glPopAttrib();
    }

    // Draws text from the origin into the back buffer; returns what lit up,
    // and the model-view matrix DrawText left behind in matrix.
    LitArea Draw(int mode, const QString &text)
    {
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT);
        glColor3f(1, 1, 1);
        glLoadIdentity();
        View().Resources().DrawText(mode, text);
        glGetFloatv(GL_MODELVIEW_MATRIX, matrix);
        const std::vector<unsigned char> pixels = ReadSquare();
        LitArea lit;
        for (int y = 0; y < Side; ++y) {
            for (int x = 0; x < Side; ++x) {
                if (pixels[size_t((y * Side + x) * 4)] < 128)
                    continue;
                ++lit.count;
                lit.left = std::min(lit.left, x), lit.right = std::max(lit.right, x);
                lit.bottom = std::min(lit.bottom, y), lit.top = std::max(lit.top, y);
            }
        }
        return lit;
    }

    static std::vector<unsigned char> ReadSquare()
    {
        glFinish();
        std::vector<unsigned char> pixels(Side * Side * 4);
        glReadBuffer(GL_BACK);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, Side, Side, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        return pixels;
    }

    static float Width(const QString &text)
    {
        return BreakTextLines(Utf8ToCp1250(text.toStdString()), View().Resources().glyphAdvance)[0].width;
    }

    GLfloat matrix[16] = {};
};

TEST_F(TextDrawing, CentredTextStandsOnBothSidesOfTheOriginAndIsLeftPastIt)
{
    const QString text = QStringLiteral("MOM");
    ASSERT_EQ(BreakTextLines("MOM", View().Resources().glyphAdvance).size(), 1u);
    const LitArea lit = Draw(1, text);
    ASSERT_GT(lit.count, 0);
    const float halfWidth = Width(text) / 2 * 0.45f * PixelsPerUnit;
    EXPECT_NEAR(lit.left, Origin - halfWidth, 3);
    EXPECT_NEAR(lit.right, Origin + halfWidth, 3);
    EXPECT_GE(lit.bottom, Origin - 1);  // on the baseline, no descenders
    EXPECT_NEAR(lit.top, Origin + 0.45f * PixelsPerUnit, 3);
    // Scaled by 0.45, flattened, 0.05 glyph units right of the origin.
    EXPECT_FLOAT_EQ(matrix[0], 0.45f);
    EXPECT_FLOAT_EQ(matrix[5], 0.45f);
    EXPECT_FLOAT_EQ(matrix[10], 0.0f);
    EXPECT_NEAR(matrix[12], 0.45f * 0.05f, 1e-5);
    EXPECT_NEAR(matrix[13], 0.0f, 1e-5);
}

TEST_F(TextDrawing, RightAlignedTextEndsAtTheOrigin)
{
    const QString text = QStringLiteral("MOM");
    const LitArea lit = Draw(0, text);
    ASSERT_GT(lit.count, 0);
    EXPECT_LE(lit.right, Origin);
    EXPECT_NEAR(lit.left, Origin - Width(text) * 0.45f * PixelsPerUnit, 3);
    EXPECT_NEAR(matrix[12], 0.45f * (0.05f - Width(text)), 1e-4);
    EXPECT_NEAR(matrix[13], 0.0f, 1e-5);
}

TEST_F(TextDrawing, ALongTextWrapsOntoALineLowerDown)
{
    const QString text(16, QLatin1Char('M'));
    const auto lines = BreakTextLines(std::string(16, 'M'), View().Resources().glyphAdvance);
    ASSERT_EQ(lines.size(), 2u);
    const LitArea lit = Draw(1, text);
    const float lineDrop = 1.2f * 0.45f * PixelsPerUnit;
    EXPECT_NEAR(lit.bottom, Origin - lineDrop, 2);
    EXPECT_NEAR(lit.left, Origin - lines[0].width / 2 * 0.45f * PixelsPerUnit, 3);
    // Back on the first line's baseline, 0.05 right per line.
    EXPECT_NEAR(matrix[12], 0.45f * 0.1f, 1e-5);
    EXPECT_NEAR(matrix[13], 0.0f, 1e-5);
}

// Every stroke drawn three times, once in place and once shifted 0.025
// glyph units to each side, line by line: what the glyph lists must look
// like, however they are compiled.
void DrawThreeCopiesOfEveryStroke(int mode, const QString &text)
{
    glScalef(0.45f, 0.45f, 0);
    float penX = 0;
    glBegin(GL_LINES);
    const std::string cp1250 = Utf8ToCp1250(text.toStdString());
    for (const PlacedGlyph &glyph : LayOutText(cp1250, View().Resources().glyphAdvance, mode, penX)) {
        for (const GlyphSegment &s : View().Resources().glyphStrokes[size_t(glyph.code)]) {
            for (const float shift : {0.0f, 0.025f, -0.025f}) {
                glVertex2f(glyph.x + s.x1 + shift, glyph.y + s.y1);
                glVertex2f(glyph.x + s.x2 + shift, glyph.y + s.y2);
            }
        }
    }
    glEnd();
}

// Texts of every letter the stroke font has, each at sizes from a few
// pixels to large letters, lit pixel for pixel as their strokes' three
// copies drawn line by line from the glyph files: the stroke font looks as
// it always has.
TEST_F(TextDrawing, GlyphsLightThePixelsOfTheirThreeCopiesOfEveryStroke)
{
    std::vector<QString> texts{QStringLiteral("Žltý kôň úpel ďábelské ódy"), QStringLiteral("0123456789 .,:-_ 24.12.2026"),
                               QStringLiteral("soubor_5498.dat  43 546 581  RAHS")};
    for (char first = ' '; first <= '~'; first += 19) {
        texts.emplace_back();
        for (char c = first; c < first + 19 && c <= '~'; ++c)
            texts.back() += QLatin1Char(c);
    }
    texts.push_back(QStringLiteral("ľščťžýáíéňúäôóďĽŠČŤŽÝÁÍÉŇÚÓĎ"));
    for (const QString &text : texts) {
        for (const float size : {0.3f, 0.55f, 1.0f, 1.7f, 3.1f}) {
            auto draw = [&](void (*drawText)(int, const QString &)) {
                glClear(GL_COLOR_BUFFER_BIT);
                glLoadIdentity();
                glTranslatef(-9.7f, 3.3f, 0);
                glScalef(size, size, size);
                drawText(1, text);
                return ReadSquare();
            };
            glClearColor(0, 0, 0, 0);
            glColor3f(1, 1, 1);
            const std::vector<unsigned char> fromLists =
                draw([](int mode, const QString &t) { View().Resources().DrawText(mode, t); });
            const std::vector<unsigned char> lineByLine = draw(DrawThreeCopiesOfEveryStroke);
            int lit = 0, differing = 0;
            for (size_t i = 0; i < fromLists.size(); i += 4) {
                lit += fromLists[i] > 0;
                differing += fromLists[i] != lineByLine[i];
            }
            EXPECT_GT(lit, 20) << text.toStdString() << " at " << size;
            EXPECT_EQ(differing, 0) << text.toStdString() << " at " << size;
        }
    }
}

TEST_F(TextDrawing, OtherScriptsAreFilledOutlinesInTheTextsColourAndPlace)
{
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    glColor3f(1, 0.5f, 0);
    glLoadIdentity();
    glEnable(GL_CULL_FACE);  // as the scene draws without back faces: the outlines face the viewer
    glCullFace(GL_BACK);
    View().Resources().DrawText(1, QStringLiteral("ΔЖΩ"));
    glDisable(GL_CULL_FACE);
    const std::vector<unsigned char> pixels = ReadSquare();
    LitArea lit;
    int otherColour = 0;
    for (int y = 0; y < Side; ++y) {
        for (int x = 0; x < Side; ++x) {
            const unsigned char *p = &pixels[size_t((y * Side + x) * 4)];
            if (p[0] == 0 && p[1] == 0 && p[2] == 0)
                continue;
            ++lit.count;
            otherColour += p[0] != 255 || p[1] < 126 || p[1] > 129 || p[2] != 0;
            lit.left = std::min(lit.left, x), lit.right = std::max(lit.right, x);
            lit.bottom = std::min(lit.bottom, y), lit.top = std::max(lit.top, y);
        }
    }
    ASSERT_GT(lit.count, 60) << "three filled capitals";
    EXPECT_EQ(otherColour, 0);
    EXPECT_NEAR((lit.left + lit.right) / 2.0, Origin, 2) << "centred";
    EXPECT_NEAR(lit.bottom, Origin, 1) << "on the baseline";
    EXPECT_NEAR(lit.top, Origin + 0.45f * PixelsPerUnit, 2) << "as high as the stroke font's capitals";
}

TEST_F(TextDrawing, ACharacterNoFontHasIsTheStrokeFontsBox)
{
    const auto draw = [](const std::function<void()> &drawText) {
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT);
        glColor3f(1, 1, 1);
        glLoadIdentity();
        glScalef(3, 3, 3);
        drawText();
        return ReadSquare();
    };
    // U+0378 is unassigned: no font draws it.
    const auto shown = draw([] { View().Resources().DrawText(1, QStringLiteral("\u0378")); });
    const LabelLayout &layout = View().Resources().Typesetter().Layout(QStringLiteral("\u0378"), 1);
    ASSERT_EQ(layout.glyphs.size(), 1u);
    ASSERT_EQ(layout.glyphs[0].code, BoxGlyph);
    const float x = layout.glyphs[0].x;
    EXPECT_LT(x, 0) << "centred";
    const auto box = draw([x] {
        glScalef(0.45f, 0.45f, 0);
        glTranslatef(x, 0, 0);
        glCallList(View().Resources().glyphListBase + unsigned(BoxGlyph - GlyphFirst));
    });
    int lit = 0, differing = 0;
    for (size_t i = 0; i < shown.size(); i += 4) {
        lit += shown[i] > 0;
        differing += shown[i] != box[i];
    }
    EXPECT_GT(lit, 50);
    EXPECT_EQ(differing, 0);
}

TEST_F(TextDrawing, SlovakLettersAreDrawnAndEmptyTextOnlyScales)
{
    EXPECT_GT(Draw(1, QStringLiteral("Žltý kôň")).count, 0);
    EXPECT_EQ(Draw(1, QString()).count, 0);
    EXPECT_FLOAT_EQ(matrix[0], 0.45f);
    EXPECT_FLOAT_EQ(matrix[12], 0.0f);
}

TEST_F(TextDrawing, WithoutTheFontFolderLabelsAreInvisible)
{
    QTemporaryDir emptyData;
    ASSERT_TRUE(emptyData.isValid());
    SetDataRoot(emptyData.path());
    const int linesBefore = MainWindow().LogLines().Count();
    Insides(View()).Resources().LoadFont();
    // Which files failed is logged: the first ten by path, then the count.
    const EventLogStore &log = MainWindow().LogLines();
    ASSERT_EQ(log.Count() - linesBefore, 11);
    EXPECT_TRUE(log.Line(linesBefore).endsWith(QStringLiteral(" : Nepodarilo sa načítať súbor písma : ") +
                                               emptyData.path() + QStringLiteral("/Pismo/shape32.orvf")))
        << log.Line(linesBefore).toStdString();
    EXPECT_TRUE(log.Line(log.Count() - 1).endsWith(
        QStringLiteral("Načítanie písma ukončené. Načítaných súborov: 0 z 169")));
    const LitArea lit = Draw(1, QStringLiteral("MOM"));
    SetDataRoot({});
    Insides(View()).Resources().LoadFont();

    EXPECT_EQ(lit.count, 0);
    EXPECT_NEAR(matrix[12], 0.45f * 0.05f, 1e-6);  // all advances 0: W = 0.1
    EXPECT_GT(View().Resources().glyphAdvance['M'], 0.0f);
    EXPECT_GT(Draw(1, QStringLiteral("MOM")).count, 0);
}

TEST_F(TextDrawing, ABrokenGlyphFileIsLoggedAndTheOthersDraw)
{
    QTemporaryDir data;
    ASSERT_TRUE(data.isValid());
    ASSERT_TRUE(QDir().mkpath(data.filePath(QStringLiteral("Pismo"))));
    for (int code = 32; code <= 200; ++code) {
        const QString name = QStringLiteral("Pismo/shape%1.orvf").arg(code);
        ASSERT_TRUE(QFile::copy(DataPath(QStringLiteral(".\\") + name), data.filePath(name))) << code;
    }
    const QString broken = data.filePath(QStringLiteral("Pismo/shape77.orvf"));  // "M"
    QFile::remove(broken);
    ASSERT_EQ(mkfifo(QFile::encodeName(broken).constData(), 0600), 0);
    QFile text(data.filePath(QStringLiteral("Pismo/shape79.orvf")));  // "O"
    ASSERT_TRUE(text.open(QIODevice::WriteOnly | QIODevice::Truncate));
    text.write("not a glyph\n");
    text.close();
    SetDataRoot(data.path());
    const int linesBefore = MainWindow().LogLines().Count();
    Insides(View()).Resources().LoadFont();
    SetDataRoot({});
    const EventLogStore &log = MainWindow().LogLines();
    QStringList lines;
    for (int i = linesBefore; i < log.Count(); ++i)
        lines << log.Line(i).mid(log.Line(i).indexOf(QStringLiteral(" : ")) + 3);
    EXPECT_EQ(lines, (QStringList{QStringLiteral("Nepodarilo sa načítať súbor písma : ") + broken,
                                  QStringLiteral("Nepodarilo sa načítať súbor písma : ") + text.fileName(),
                                  QStringLiteral("Načítanie písma ukončené. Načítaných súborov: 167 z 169")}));
    EXPECT_EQ(Insides(View()).Resources().glyphAdvance['M'], 0.0f);
    EXPECT_GT(Insides(View()).Resources().glyphAdvance['N'], 0.0f);
    Insides(View()).Resources().LoadFont();
}

} // namespace
