// Names shown as text: whatever they hold reads as characters, never as
// formatting or markup.
#include "platform/displaytext.h"

#include <gtest/gtest.h>

namespace {

TEST(DisplayText, StepsOfTheTextShowAsVisibleMarks)
{
    struct Case {
        std::string bytes;
        const char *shown;
    } cases[] = {
        {"plain.txt", "plain.txt"},
        {"ľščťžýáíé", "ľščťžýáíé"},
        {"\u202Eevil.txt", "<U+202E>evil.txt"},         // right-to-left override
        {"a\u2066b\u2069c", "a<U+2066>b<U+2069>c"},     // isolates
        {"\u200Fx\u200E", "<U+200F>x<U+200E>"},         // direction marks
        {"zero\u200Bwidth\u2060joiner\uFEFF", "zero<U+200B>width<U+2060>joiner<U+FEFF>"},
        {"soft\u00ADhyphen", "soft<U+00AD>hyphen"},
        {"line\nbreak\ttab\r", "line\u240Abreak\u2409tab\u240D"},
        {"del\x7F", "del\u2421"},
        {"c1\u0085", "c1<U+0085>"},
        {"para\u2029sep\u2028", "para<U+2029>sep<U+2028>"},
        {"bad\xff", "bad\uFFFD"},                       // not UTF-8: the replacement mark
        {"emoji \U0001F600", "emoji \U0001F600"},
        {"<b>bold</b>", "<b>bold</b>"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(DisplayText(c.bytes).toStdString(), c.shown) << c.bytes;
}

// Texts that did not come from UTF-8 may hold surrogates without their
// partners: each shows as the replacement mark; a pair is one character,
// marked as one where it steers.
TEST(DisplayText, LoneSurrogatesShowAsTheReplacementMark)
{
    const QChar high(char16_t(0xD83D)), low(char16_t(0xDE00));
    struct Case {
        QString text;
        QString shown;
    } cases[] = {
        {QString(high) + "x", QString(QChar(0xFFFD)) + "x"},
        {"x" + QString(low), "x" + QString(QChar(0xFFFD))},
        {QString(low) + QString(high), QString(QChar(0xFFFD)) + QString(QChar(0xFFFD))},
        {QString(high) + QString(low), QString(high) + QString(low)},
        {QString::fromUcs4(U"tag\U000E0001", 4), "tag<U+E0001>"},  // a format character beyond the BMP
        {"a\nb" + QString(high), "a\u240Ab" + QString(QChar(0xFFFD))},
    };
    for (const Case &c : cases)
        EXPECT_EQ(VisibleText(c.text), c.shown) << c.text.toStdString();
}

}  // namespace
