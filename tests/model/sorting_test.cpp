#include "model/listing.h"
#include "model/listingorder.h"
#include "model/sorting.h"
#include "tests/model/listing_host_fake.h"

#include <gtest/gtest.h>
#include <algorithm>

namespace {

DirEntry File(const std::string &name, int64_t size = 0, uint32_t time = 0)
{
    DirEntry entry;
    entry.name = name;
    entry.size = size;
    entry.time = time;
    return entry;
}

TEST(EntryLess, OrdersByKeyThenByName)
{
    struct Case {
        SortKey key;
        DirEntry a, b;
        bool less;
    } cases[] = {
        {SortKey::Name, File("apple"), File("Banana"), true},
        {SortKey::Name, File("b"), File("A"), false},
        {SortKey::Name, File("ab"), File("abc"), true},
        {SortKey::Name, File("A"), File("a"), true},  // equal upper-cased: by bytes
        {SortKey::Name, File("a"), File("A"), false},
        {SortKey::Name, File("ärger"), File("Zebra"), false},  // full upper-casing, then by character code
        // bytes that are no UTF-8 stay characters of their own
        {SortKey::Name, File("x\xfe"), File("x\xff"), true},
        {SortKey::Name, File("x\xff"), File("x\xfe"), false},
        {SortKey::Name, File("x\xff"), File("X\xff"), false},
        {SortKey::Name, File("\xe4rger"), File("Zebra"), false},
        {SortKey::Extension, File("a.\xfe"), File("b.\xff"), true},
        {SortKey::Extension, File("z"), File("a.txt"), true},   // no extension first
        {SortKey::Extension, File("a.TXT"), File("b.txt"), true},
        {SortKey::Extension, File("b.txt"), File("a.TXT"), false},
        {SortKey::Extension, File(".profile"), File("a.txt"), true},  // extension "profile"
        {SortKey::Extension, File("x.tar.gz"), File("y.c"), false},
        {SortKey::Size, File("big", 5LL << 30), File("small", 1), false},
        {SortKey::Size, File("b", 7), File("a", 7), false},
        {SortKey::Size, File("a", 7), File("b", 7), true},
        {SortKey::Size, File("zero", 0), File("one", 1), true},
        {SortKey::Time, File("old", 0, 0x10000000), File("new", 0, 0x20000000), true},
        {SortKey::Time, File("b", 0, 5), File("a", 0, 5), false},
        {SortKey::Time, File("2050", 0, 70u << 25), File("2020", 0, 40u << 25), false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(EntryLess(c.key, c.a, c.b), c.less) << int(c.key) << " " << c.a.name << " " << c.b.name;
}

// The read orders entries by keys worked out once; every pair must compare
// as the entries themselves do under every key.
TEST(EntryLess, PreparedEntriesCompareAsTheEntriesDo)
{
    const std::vector<std::pair<std::string, int64_t>> files = {
        {"apple", 3}, {"Apple", 3}, {"APPLE.txt", 1}, {"b.TXT", 1}, {"ärger", 2}, {"Ärger.c", 2}, {"zebra", 0},
        {"x\xfe", 5}, {"x\xff", 5}, {"X\xff", 5}, {"\xe4rger", 2}, {"ab", 7}, {"abc", 7}, {".profile", 0},
        {"a.tar.gz", 9}, {"straße", 4}, {"STRASSE", 4}, {"ß", 4}, {"", 0}};
    std::vector<DirEntry> entries;
    std::vector<platform::FoundEntry> found;
    for (const auto &[name, size] : files) {
        entries.push_back(File(name, size, uint32_t(size % 3)));
        found.push_back({name, size, uint32_t(size % 3), 0});
    }
    for (SortKey key : {SortKey::Name, SortKey::Extension, SortKey::Size, SortKey::Time}) {
        std::vector<PreparedEntry> prepared;
        for (const platform::FoundEntry &entry : found)
            prepared.push_back(PrepareEntry(entry, key));
        for (size_t a = 0; a < files.size(); ++a)
            for (size_t b = 0; b < files.size(); ++b)
                EXPECT_EQ(EntryLess(key, prepared[a], prepared[b]), EntryLess(key, entries[a], entries[b]))
                    << int(key) << " " << files[a].first << " " << files[b].first;
    }
}

// The order of a read is the entries' own order under every key, also where
// names and extensions agree in their first eight bytes and differ only
// after them, differ only in case, or are exactly seven or eight bytes long;
// a smaller capacity keeps the first of that order, also where it falls
// among entries whose first eight bytes agree.
TEST(ListingOrder, FollowsTheEntriesOwnOrderUnderEveryKey)
{
    const std::vector<std::string> names = {
        "abcdefgh",    "abcdefghi",  "ABCDEFGH",     "abcdefg",     "abcdefg.x",   "report-2024-01.pdf",
        "Report-2024-01.pdf", "report-2024-02.pdf", "a.abcdefg",  "b.abcdefg",  "a.abcdefgh", "b.abcdefgh",
        "c.abcdefghi", "0.abcdefghi", "a.ABCDEFGH", "z.abcdefga",  "q",           "Q",           "ärger-länger",
        "Ärger-länger", "x\xff\xfe\xfd\xfc\xfb\xfa\xf9\xf8", "x\xff\xfe\xfd\xfc\xfb\xfa\xf9\xf7", ".hidden.name"};
    std::vector<platform::FoundEntry> found = {{"..", 0, 0, AttrDirectory}};
    for (size_t i = 0; i < names.size(); ++i) {
        found.push_back({names[i], int64_t(i % 3), uint32_t(i % 2), 0});
        found.push_back({"dir-" + names[i], 0, 0, AttrDirectory});
    }
    for (SortKey key : {SortKey::Name, SortKey::Extension, SortKey::Size, SortKey::Time}) {
        for (int capacity : {int(found.size()), 34, 27, 20, 5, 1, 0}) {
            std::vector<int> expected;
            for (int i = 1; i < int(found.size()); i += 2)
                expected.push_back(i);
            std::sort(expected.begin(), expected.end(), [&](int a, int b) {
                return EntryLess(key, File(found[a].name, found[a].size, found[a].time),
                                 File(found[b].name, found[b].size, found[b].time));
            });
            const size_t directories = names.size() + 1;
            expected.resize(std::min(expected.size(), size_t(std::max(0, capacity - int(directories)))));
            std::vector<int> expectedDirectories;
            for (int i = 2; i < int(found.size()); i += 2)
                expectedDirectories.push_back(i);
            std::sort(expectedDirectories.begin(), expectedDirectories.end(), [&](int a, int b) {
                return std::pair(AsciiUpperKey(found[a].name), found[a].name) <
                       std::pair(AsciiUpperKey(found[b].name), found[b].name);
            });
            expectedDirectories.insert(expectedDirectories.begin(), 0);
            expectedDirectories.resize(std::min(directories, size_t(capacity)));
            ListingOrder order = OrderForListing(found, key, capacity);
            EXPECT_EQ(order.files, expected) << int(key) << " " << capacity;
            EXPECT_EQ(order.directories, expectedDirectories) << int(key) << " " << capacity;
        }
    }
}

TEST(SortFiles, SortsTheRangeAndKeepsTheCurrentRecordCurrent)
{
    FakeListingHost host;
    ListingModel listing(host);
    const std::vector<std::pair<std::string, int64_t>> files = {
        {"..", 0}, {"e", 50}, {"a", 40}, {"d", 30}, {"c", 20}, {"b", 10}, {"f", 0}};
    for (const auto &[name, size] : files) {
        platform::FoundEntry found;
        found.name = name;
        found.size = size;
        listing.AddEntry(listing.count + 1, found);
    }
    for (int currentBefore = 1; currentBefore < listing.count; ++currentBefore) {
        listing.current = currentBefore;
        std::string currentName = listing.items[size_t(currentBefore)]->name;
        SortFiles(listing, 1, listing.count - 1, SortKey::Size);
        std::vector<std::string> order;
        for (int i = 0; i < listing.count; ++i)
            order.push_back(listing.items[size_t(i)]->name);
        EXPECT_EQ(order, (std::vector<std::string>{"..", "f", "b", "c", "d", "a", "e"}));
        EXPECT_EQ(listing.items[size_t(listing.current)]->name, currentName);
        SortFiles(listing, 1, listing.count - 1, SortKey::Name);
    }
}

TEST(SortFiles, LeavesEmptyAndSingleRangesAlone)
{
    FakeListingHost host;
    ListingModel listing(host);
    platform::FoundEntry found;
    found.name = "only";
    listing.AddEntry(1, found);
    SortFiles(listing, 0, 0, SortKey::Name);
    SortFiles(listing, 1, 0, SortKey::Name);
    EXPECT_EQ(listing.items[0]->name, "only");
}

}  // namespace
