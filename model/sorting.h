#pragma once

#include "model/direntry.h"
#include "model/sortkey.h"
#include "platform/dirsearch.h"

#include <cstdint>
#include <span>
#include <string>

class ListingModel;

// True when entry a belongs before entry b under the key. Names equal after
// upper-casing are ordered by their bytes, so no two entries of a directory
// compare equal.
bool EntryLess(SortKey key, const DirEntry &a, const DirEntry &b);

// A found entry with what the order of one key compares worked out once,
// for sorting many; EntryLess orders them as it orders the entries.
struct PreparedEntry {
    const platform::FoundEntry *found = nullptr;
    std::string nameKey, extensionKey;
    uint64_t namePrefix = 0, extensionPrefix = 0;  // KeyPrefix of each key
};
PreparedEntry PrepareEntry(const platform::FoundEntry &found, SortKey key);
bool EntryLess(SortKey key, const PreparedEntry &a, const PreparedEntry &b);

// The name with only a-z upper-cased, which orders directory names.
std::string AsciiUpperKey(const std::string &name);
// KeyPrefix(AsciiUpperKey(name)), without building the key.
uint64_t AsciiUpperKeyPrefix(const std::string &name);

// The prefixes PrepareEntry works out for a name under one key, without
// building the keys where the name is ASCII: of the name's key, and under
// SortKey::Extension of the extension's key, with whether that key is shorter
// than eight bytes (so whole in its prefix).
struct KeyPrefixes {
    uint64_t name = 0, extension = 0;
    bool shortExtension = false;
};
KeyPrefixes PrefixesOf(const std::string &name, SortKey key);

// The first eight bytes of a key as one number (missing bytes 0), so that
// keys whose prefixes differ compare as these numbers do; only keys of one
// prefix need comparing byte by byte. Keys hold no zero bytes.
uint64_t KeyPrefix(const std::string &key);

// Compares two keys as std::string::compare does, by their prefixes first.
int CompareKeys(uint64_t prefixA, const std::string &a, uint64_t prefixB, const std::string &b);

// Sorts items[low..high] of the listing in place by key (a quicksort with
// the middle element as pivot). Records exchange their contents; the
// listing's current index follows the record that was current. When origin
// is given (one slot per listed entry) its slots are exchanged alike, so
// that origin[i] tells where the entry now at i stood before.
void SortFiles(ListingModel &listing, int low, int high, SortKey key, std::span<int> origin = {});
