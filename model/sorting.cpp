#include "model/sorting.h"

#include "model/listing.h"
#include "model/uppercase.h"

#include <algorithm>
#include <utility>

namespace {

bool IsAscii(const std::string &s)
{
    return std::all_of(s.begin(), s.end(), [](char c) { return (unsigned char)c < 0x80; });
}

char AsciiUpper(char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; }

int AsciiUpperCompare(const std::string &a, const std::string &b)
{
    size_t common = std::min(a.size(), b.size());
    for (size_t i = 0; i < common; ++i) {
        auto x = (unsigned char)AsciiUpper(a[i]), y = (unsigned char)AsciiUpper(b[i]);
        if (x != y)
            return x < y ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : a.size() < b.size() ? -1 : 1;
}

std::string NameKey(const std::string &name) { return IsAscii(name) ? AsciiUpperKey(name) : UpperKey(name); }

// Compares as the upper-cased keys compare; ASCII names skip building them,
// since upper-casing them is the same as upper-casing a-z.
int UpperCompare(const std::string &a, const std::string &b)
{
    if (IsAscii(a) && IsAscii(b))
        return AsciiUpperCompare(a, b);
    return UpperKey(a).compare(UpperKey(b));
}

// The text after the last full stop; empty when the name has none.
std::string Extension(const std::string &name)
{
    size_t dot = name.rfind('.');
    return dot == std::string::npos ? std::string() : name.substr(dot + 1);
}

// Names equal after upper-casing fall back to their bytes, so that no two
// names of a directory compare equal and every sort gives one order.
int CompareNames(const DirEntry &a, const DirEntry &b)
{
    int upper = UpperCompare(a.name, b.name);
    return upper != 0 ? upper : a.name.compare(b.name);
}

int CompareExtensions(const DirEntry &a, const DirEntry &b)
{
    return UpperCompare(Extension(a.name), Extension(b.name));
}

int CompareNames(const PreparedEntry &a, const PreparedEntry &b)
{
    int upper = CompareKeys(a.namePrefix, a.nameKey, b.namePrefix, b.nameKey);
    return upper != 0 ? upper : a.found->name.compare(b.found->name);
}

int CompareExtensions(const PreparedEntry &a, const PreparedEntry &b)
{
    return CompareKeys(a.extensionPrefix, a.extensionKey, b.extensionPrefix, b.extensionKey);
}

int64_t SizeOf(const DirEntry &entry) { return entry.size; }
int64_t SizeOf(const PreparedEntry &entry) { return entry.found->size; }
uint32_t TimeOf(const DirEntry &entry) { return entry.time; }
uint32_t TimeOf(const PreparedEntry &entry) { return entry.found->time; }

template <class Entry> bool KeyLess(SortKey key, const Entry &a, const Entry &b)
{
    switch (key) {
    case SortKey::Extension:
        if (int extension = CompareExtensions(a, b))
            return extension < 0;
        break;
    case SortKey::Size:
        if (SizeOf(a) != SizeOf(b))
            return SizeOf(a) < SizeOf(b);
        break;
    case SortKey::Time:
        if (TimeOf(a) != TimeOf(b))
            return TimeOf(a) < TimeOf(b);
        break;
    default:
        break;
    }
    return CompareNames(a, b) < 0;
}

}  // namespace

bool EntryLess(SortKey key, const DirEntry &a, const DirEntry &b) { return KeyLess(key, a, b); }

bool EntryLess(SortKey key, const PreparedEntry &a, const PreparedEntry &b) { return KeyLess(key, a, b); }

PreparedEntry PrepareEntry(const platform::FoundEntry &found, SortKey key)
{
    PreparedEntry prepared;
    prepared.found = &found;
    prepared.nameKey = NameKey(found.name);
    prepared.namePrefix = KeyPrefix(prepared.nameKey);
    if (key == SortKey::Extension) {
        prepared.extensionKey = NameKey(Extension(found.name));
        prepared.extensionPrefix = KeyPrefix(prepared.extensionKey);
    }
    return prepared;
}

uint64_t KeyPrefix(const std::string &key)
{
    uint64_t prefix = 0;
    for (size_t i = 0; i < 8; ++i)
        prefix = prefix << 8 | (i < key.size() ? (unsigned char)key[i] : 0u);
    return prefix;
}

int CompareKeys(uint64_t prefixA, const std::string &a, uint64_t prefixB, const std::string &b)
{
    if (prefixA != prefixB)
        return prefixA < prefixB ? -1 : 1;
    return a.compare(b);
}

uint64_t AsciiUpperKeyPrefix(const std::string &name)
{
    uint64_t prefix = 0;
    for (size_t i = 0; i < 8; ++i)
        prefix = prefix << 8 | (i < name.size() ? (unsigned char)AsciiUpper(name[i]) : 0u);
    return prefix;
}

KeyPrefixes PrefixesOf(const std::string &name, SortKey key)
{
    KeyPrefixes prefixes;
    prefixes.name = IsAscii(name) ? AsciiUpperKeyPrefix(name) : KeyPrefix(UpperKey(name));
    if (key == SortKey::Extension) {
        const std::string extensionKey = NameKey(Extension(name));
        prefixes.extension = KeyPrefix(extensionKey);
        prefixes.shortExtension = extensionKey.size() < 8;
    }
    return prefixes;
}

std::string AsciiUpperKey(const std::string &name)
{
    std::string key = name;
    for (char &c : key)
        c = AsciiUpper(c);
    return key;
}

void SortFiles(ListingModel &listing, int low, int high, SortKey key, std::span<int> origin)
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
            if (!origin.empty())
                std::swap(origin[size_t(i)], origin[size_t(j)]);
            if (listing.current == i)
                listing.current = j;
            else if (listing.current == j)
                listing.current = i;
            ++i;
            --j;
        }
    } while (i <= j);
    if (low < j)
        SortFiles(listing, low, j, key, origin);
    if (i < high)
        SortFiles(listing, i, high, key, origin);
}
