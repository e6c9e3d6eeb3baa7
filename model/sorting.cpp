#include "model/sorting.h"

#include "model/listing.h"

#include <QList>
#include <QString>
#include <algorithm>
#include <utility>

namespace {

bool IsAscii(const std::string &s)
{
    return std::all_of(s.begin(), s.end(), [](char c) { return (unsigned char)c < 0x80; });
}

char AsciiUpper(char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; }

bool AsciiUpperLess(const std::string &a, const std::string &b)
{
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return (unsigned char)AsciiUpper(x) < (unsigned char)AsciiUpper(y);
    });
}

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

// The name upper-cased by the locale's rules, as character codes. A byte
// that starts no valid UTF-8 sequence stays a character of its own, coded
// above every Unicode character, so names that differ in such bytes never
// compare equal.
std::u32string UpperCodes(const std::string &bytes)
{
    std::u32string codes;
    QByteArray run;
    auto flushRun = [&] {
        for (char32_t code : QString::fromUtf8(run).toUpper().toUcs4())
            codes += code;
        run.clear();
    };
    for (size_t i = 0; i < bytes.size();) {
        if (size_t length = Utf8SequenceLength(bytes, i)) {
            run.append(bytes.data() + i, qsizetype(length));
            i += length;
        } else {
            flushRun();
            codes += char32_t(0x110000 + (unsigned char)bytes[i]);
            ++i;
        }
    }
    flushRun();
    return codes;
}

// Full upper-casing, then character by character; ASCII names skip the
// conversion, since upper-casing them is the same as upper-casing a-z.
bool UpperLess(const std::string &a, const std::string &b)
{
    if (IsAscii(a) && IsAscii(b))
        return AsciiUpperLess(a, b);
    return UpperCodes(a) < UpperCodes(b);
}

// The text after the last full stop; empty when the name has none.
std::string Extension(const std::string &name)
{
    size_t dot = name.rfind('.');
    return dot == std::string::npos ? std::string() : name.substr(dot + 1);
}

}  // namespace

bool EntryLess(int key, const DirEntry &a, const DirEntry &b)
{
    switch (key) {
    case SortByExtension: {
        std::string ea = Extension(a.name), eb = Extension(b.name);
        if (UpperLess(ea, eb))
            return true;
        if (UpperLess(eb, ea))
            return false;
        break;
    }
    case SortBySize:
        if (a.size != b.size)
            return a.size < b.size;
        break;
    case SortByTime:
        if (a.time != b.time)
            return a.time < b.time;
        break;
    default:
        break;
    }
    return UpperLess(a.name, b.name);
}

void SortFiles(ListingModel &listing, int low, int high, int key)
{
    if (high <= low)
        return;
    auto &items = listing.items;
    const DirEntry pivot = *items[(low + high) / 2];
    int i = low, j = high;
    do {
        while (EntryLess(key, *items[i], pivot) && i < high)
            ++i;
        while (EntryLess(key, pivot, *items[j]) && j > low)
            --j;
        if (i <= j) {
            std::swap(*items[i], *items[j]);
            if (listing.current == i)
                listing.current = j;
            else if (listing.current == j)
                listing.current = i;
            ++i;
            --j;
        }
    } while (i <= j);
    if (low < j)
        SortFiles(listing, low, j, key);
    if (i < high)
        SortFiles(listing, i, high, key);
}
