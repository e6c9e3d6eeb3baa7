#include "view3d/cp1250.h"

#include <gtest/gtest.h>

namespace {

TEST(Cp1250, ConvertsTheLettersTheCodePageHas)
{
    const std::pair<const char *, const char *> cases[] = {
        {"plain name.txt", "plain name.txt"},
        {"Žltý kôň", "\x8E" "lt\xFD k\xF4\xF2"},
        {"ľščťžýáíéňúäôóď", "\xBE\x9A\xE8\x9D\x9E\xFD\xE1\xED\xE9\xF2\xFA\xE4\xF4\xF3\xEF"},
        {"ĽŠČŤŽÝÁÍÉŇÚÓĎ", "\xBC\x8A\xC8\x8D\x8E\xDD\xC1\xCD\xC9\xD2\xDA\xD3\xCF"},
        {"ĺŕĹŔÄÔ", "\xE5\xE0\xC5\xC0\xC4\xD4"},
        {"€ „x“", "\x80 \x84x\x93"},
        {"line\nbreak", "line\nbreak"},  // control characters pass; the font shows them as "?"
    };
    for (const auto &[utf8, cp1250] : cases)
        EXPECT_EQ(Utf8ToCp1250(utf8), cp1250) << utf8;
}

TEST(Cp1250, CharactersTheCodePageLacksBecomeQuestionMarks)
{
    EXPECT_EQ(Utf8ToCp1250("日本.txt"), "??.txt");
    EXPECT_EQ(Utf8ToCp1250("ñandú"), "?and\xFA");
    EXPECT_EQ(Utf8ToCp1250("smile 😀"), "smile ?");  // one four-byte character, one mark
}

TEST(Cp1250, EveryByteOfAnInvalidSequenceBecomesAQuestionMark)
{
    const std::pair<std::string, std::string> cases[] = {
        {"\xFF", "?"},
        {"a\xC3", "a?"},                   // cut off
        {"\xC3(", "?("},                   // no continuation
        {"\xC0\xAF", "??"},                // overlong "/"
        {"\xE0\x80\xAF", "???"},           // overlong three-byte form
        {"\xED\xA0\x80", "???"},           // surrogate
        {"\xF4\x90\x80\x80", "????"},      // above U+10FFFF
        {"\x80x\xBFy", "?x?y"},            // stray continuation bytes
        {"\xC3\xA1\xFF\xC3\xA1", "\xE1?\xE1"},
    };
    for (const auto &[utf8, cp1250] : cases)
        EXPECT_EQ(Utf8ToCp1250(utf8), cp1250);
}

TEST(Cp1250, LongNamesKeepTheirLength)
{
    const std::string name(255, 'a');
    EXPECT_EQ(Utf8ToCp1250(name), name);
    std::string slovak;
    for (int i = 0; i < 127; ++i)
        slovak += "č";
    EXPECT_EQ(Utf8ToCp1250(slovak), std::string(127, '\xE8'));
}

} // namespace
