#include "platform/windowfont.h"

namespace {

constexpr int WindowFontPixels = 11;

}  // namespace

QFont WindowFont()
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(WindowFontPixels);
    return font;
}
