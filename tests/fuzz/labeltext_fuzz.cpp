// Labels of names in any script (the first byte picks the mode, the rest is
// UTF-8 with any mistakes): every glyph is a stroke letter, a box or a
// filled outline, at a finite place, and a name has at least one line.
#include "fuzz_input.h"
#include "view3d/labeltext.h"

#include <array>
#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    EnsureGuiApplication();
    static OutlineGlyphs outlines;
    static const std::array<float, 201> advances = [] {
        std::array<float, 201> a{};
        for (size_t code = 32; code < a.size(); ++code)
            a[code] = 0.3f + float(code % 7) * 0.1f;
        return a;
    }();
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    const LabelLayout layout = LayOutLabel(text, advances, outlines, data[0] & 1);
    for (const LabelGlyph &g : layout.glyphs) {
        FUZZ_CHECK(std::isfinite(g.x) && std::isfinite(g.y));
        FUZZ_CHECK(g.outline ? g.code == 0 : g.code >= 32 && g.code <= 200);
    }
    FUZZ_CHECK(std::isfinite(layout.penX) && std::isfinite(layout.widestLine));
    FUZZ_CHECK(text.isEmpty() || layout.lineCount >= 1);
    return 0;
}
