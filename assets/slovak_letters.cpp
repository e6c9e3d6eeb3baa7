#include "slovak_letters.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Accents sit this far above the letter's body and are this high.
constexpr double kLowerGap = 0.12;
constexpr double kLowerHeight = 0.2;
constexpr double kCapitalGap = 0.08;
constexpr double kCapitalHeight = 0.16;
constexpr double kHalfWidth = 0.15;
// The apostrophe-like caron stands this far right of the ascender's top.
constexpr double kApostropheOffset = 0.13;
constexpr double kApostropheHeight = 0.22;
constexpr double kRightBearing = 0.08;

struct Band {
    double bottom;
    double top;
};

double inkMinX(const Glyph& g)
{
    double x = g.segments.front().from.x();
    for (const GlyphSegment& s : g.segments)
        x = std::min({x, s.from.x(), s.to.x()});
    return x;
}

double inkMaxX(const Glyph& g)
{
    double x = g.segments.front().from.x();
    for (const GlyphSegment& s : g.segments)
        x = std::max({x, s.from.x(), s.to.x()});
    return x;
}

// The highest end point; of equal ones the rightmost (the top of a stem).
QPointF highestPoint(const Glyph& g)
{
    QPointF best = g.segments.front().from;
    for (const GlyphSegment& s : g.segments)
        for (QPointF p : {s.from, s.to})
            if (p.y() > best.y() + 1e-9 || (p.y() > best.y() - 1e-9 && p.x() > best.x()))
                best = p;
    return best;
}

// The dot of an i is the only ink above the x-height.
Glyph withoutDot(Glyph g, double xHeight)
{
    std::erase_if(g.segments, [&](const GlyphSegment& s) {
        return s.from.y() > xHeight + 0.05 && s.to.y() > xHeight + 0.05;
    });
    return g;
}

std::vector<GlyphSegment> accentStrokes(Accent accent, double centre, Band band, QPointF stemTop)
{
    const double mid = (band.bottom + band.top) / 2;
    switch (accent) {
    case Accent::Acute:  // a wedge, heavier at its top
        return {{{centre - 0.05, band.bottom}, {centre + 0.08, band.top}},
                {{centre - 0.05, band.bottom}, {centre + 0.14, band.top - 0.03}}};
    case Accent::Caron:
        return {{{centre - kHalfWidth, band.top}, {centre, band.bottom}},
                {{centre, band.bottom}, {centre + kHalfWidth, band.top}}};
    case Accent::Circumflex:
        return {{{centre - kHalfWidth, band.bottom}, {centre, band.top}},
                {{centre, band.top}, {centre + kHalfWidth, band.bottom}}};
    case Accent::Umlaut:
        return {{{centre - 0.13, mid - 0.045}, {centre - 0.13, mid + 0.045}},
                {{centre + 0.13, mid - 0.045}, {centre + 0.13, mid + 0.045}}};
    case Accent::CaronApostrophe: {
        const double x = stemTop.x() + kApostropheOffset;
        const double top = stemTop.y();
        return {{{x + 0.03, top}, {x - 0.02, top - kApostropheHeight}},
                {{x + 0.07, top}, {x - 0.02, top - kApostropheHeight}}};
    }
    }
    return {};
}

} // namespace

Glyph composeAccented(const Glyph& base, const AccentedLetter& letter, double xHeight)
{
    if (base.segments.empty())
        throw std::runtime_error(std::string("the font's ") + letter.base + " has no strokes to put an accent on");
    const bool capital = std::isupper(static_cast<unsigned char>(letter.base)) != 0;
    Glyph glyph = letter.base == 'i' ? withoutDot(base, xHeight) : base;
    const double body = capital ? 1.0 : xHeight;
    const Band band = capital ? Band{body + kCapitalGap, body + kCapitalGap + kCapitalHeight}
                              : Band{body + kLowerGap, body + kLowerGap + kLowerHeight};
    const double centre = (inkMinX(glyph) + inkMaxX(glyph)) / 2;
    for (const GlyphSegment& s : accentStrokes(letter.accent, centre, band, highestPoint(glyph)))
        glyph.segments.push_back(s);
    glyph.advance = std::max(glyph.advance, inkMaxX(glyph) + kRightBearing);
    return glyph;
}
