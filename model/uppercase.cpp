#include "model/uppercase.h"

#include <QByteArray>
#include <QString>

namespace {

// Length of the UTF-8 sequence at bytes[i], 0 when none valid starts there.
size_t Utf8SequenceLength(const std::string &bytes, size_t i)
{
    const auto lead = (unsigned char)bytes[i];
    const size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
    if (!length || i + length > bytes.size())
        return 0;
    const QByteArray sequence(bytes.data() + i, qsizetype(length));
    return QString::fromUtf8(sequence).toUtf8() == sequence ? length : 0;
}

}  // namespace

std::string UpperKey(const std::string &bytes)
{
    std::string key;
    QByteArray run;
    auto flushRun = [&] {
        key += QString::fromUtf8(run).toUpper().toStdString();
        run.clear();
    };
    for (size_t i = 0; i < bytes.size();) {
        if (size_t length = Utf8SequenceLength(bytes, i)) {
            run.append(bytes.data() + i, qsizetype(length));
            i += length;
        } else {
            flushRun();
            key += '\xff';
            key += bytes[i];
            ++i;
        }
    }
    flushRun();
    return key;
}
