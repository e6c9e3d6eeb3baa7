#pragma once

#include "glyph.h"

#include <array>

// The Slovak letters of the 3D font: a Latin base letter with an accent, at
// the glyph codes the text mapping gives them.
enum class Accent { Acute, Caron, CaronApostrophe, Umlaut, Circumflex };

struct AccentedLetter {
    int code;
    char base;
    Accent accent;
};

inline constexpr std::array<AccentedLetter, 28> kSlovakLetters{{
    {129, 'l', Accent::CaronApostrophe}, {130, 's', Accent::Caron},
    {131, 'c', Accent::Caron},           {132, 't', Accent::CaronApostrophe},
    {133, 'z', Accent::Caron},           {134, 'y', Accent::Acute},
    {135, 'a', Accent::Acute},           {136, 'i', Accent::Acute},
    {137, 'e', Accent::Acute},           {138, 'n', Accent::Caron},
    {139, 'u', Accent::Acute},           {140, 'a', Accent::Umlaut},
    {141, 'o', Accent::Circumflex},      {142, 'o', Accent::Acute},
    {143, 'd', Accent::CaronApostrophe}, {144, 'L', Accent::CaronApostrophe},
    {145, 'S', Accent::Caron},           {146, 'C', Accent::Caron},
    {147, 'T', Accent::Caron},           {148, 'Z', Accent::Caron},
    {149, 'Y', Accent::Acute},           {150, 'A', Accent::Acute},
    {151, 'I', Accent::Acute},           {152, 'E', Accent::Acute},
    {153, 'N', Accent::Caron},           {154, 'U', Accent::Acute},
    {157, 'O', Accent::Acute},           {158, 'D', Accent::Caron},
}};

// Every accent takes this many segments, so a base letter may use the rest.
constexpr int kAccentSegments = 2;

// The base glyph with the accent set above it (beside the ascender for the
// apostrophe-like caron); an "i" loses its dot first. xHeight is the height of
// the lower-case letters, capitals are 1.0 high.
Glyph composeAccented(const Glyph& base, const AccentedLetter& letter, double xHeight);
