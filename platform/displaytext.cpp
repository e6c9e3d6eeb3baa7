#include "platform/displaytext.h"

#include <QList>

namespace {

bool Steers(char32_t code)
{
    switch (QChar::category(code)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    default:
        return false;
    }
}

// C0 controls and DEL have pictures of their own (U+2400...); every other
// such character shows as its code point.
QString VisibleMark(char32_t code)
{
    if (code < 0x20)
        return QString(QChar(char16_t(0x2400 + code)));
    if (code == 0x7F)
        return QString(QChar(char16_t(0x2421)));
    return QStringLiteral("<U+%1>").arg(uint(code), 4, 16, QLatin1Char('0')).toUpper();
}

// The code point at text[i] and the UTF-16 units it takes; a surrogate
// without its partner reads as the replacement character.
char32_t CodePointAt(const QString &text, qsizetype i, qsizetype &units)
{
    const QChar c = text[i];
    units = 1;
    if (!c.isSurrogate())
        return c.unicode();
    if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
        units = 2;
        return QChar::surrogateToUcs4(c, text[i + 1]);
    }
    return QChar::ReplacementCharacter;
}

}  // namespace

// Runs of characters that need no mark are copied whole; a text with none
// to mark is handed back as it is, sharing its data.
QString VisibleText(const QString &text)
{
    QString shown;
    qsizetype copied = 0;  // text[0, copied) is in shown
    for (qsizetype i = 0; i < text.size();) {
        qsizetype units = 1;
        const char32_t code = CodePointAt(text, i, units);
        const bool lone = units == 1 && text[i].isSurrogate();
        const bool plain = (code >= 0x20 && code < 0x7F) || (!lone && !Steers(code));
        if (!plain) {
            if (shown.isNull())
                shown.reserve(text.size() + 8);
            shown.append(QStringView(text).mid(copied, i - copied));
            shown += lone ? QString(QChar(QChar::ReplacementCharacter)) : VisibleMark(code);
            copied = i + units;
        }
        i += units;
    }
    if (copied == 0)
        return text;
    shown.append(QStringView(text).mid(copied));
    return shown;
}

QString DisplayText(const std::string &bytes)
{
    return VisibleText(QString::fromUtf8(bytes.data(), qsizetype(bytes.size())));
}
