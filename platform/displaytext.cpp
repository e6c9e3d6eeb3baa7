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

}  // namespace

QString VisibleText(const QString &text)
{
    QString shown;
    shown.reserve(text.size());
    for (char32_t code : text.toUcs4()) {
        if (Steers(code))
            shown += VisibleMark(code);
        else
            shown += QString::fromUcs4(&code, 1);
    }
    return shown;
}

QString DisplayText(const std::string &bytes)
{
    return VisibleText(QString::fromUtf8(bytes.data(), qsizetype(bytes.size())));
}
