// What a screen reader says for an object of the scene.
#include "platform/drives.h"
#include "view3d/spokenobject.h"

#include <gtest/gtest.h>

namespace {

// 24.12.2026 14:52:30, packed as the listing keeps it.
constexpr uint32_t Christmas = (uint32_t((2026 - 1980) << 9 | 12 << 5 | 24) << 16) | (14 << 11 | 52 << 5 | 15);

DirEntry Entry(const char *name, int64_t size, uint32_t time, uint32_t attr)
{
    DirEntry entry;
    entry.name = name, entry.size = size, entry.time = time, entry.attr = attr;
    return entry;
}

TEST(SpokenObject, AnEntryTellsItsKindSizeDateAttributesAndMark)
{
    const struct {
        DirEntry entry;
        const char *name, *description;
    } cases[] = {
        {Entry("zoznam.txt", 1234567, Christmas, AttrArchive), "zoznam.txt",
         "súbor, 1  234  567 B, 24.12.2026 - 14:52, atribúty: archív, neoznačený"},
        {Entry("Ελληνικά", 0, Christmas, AttrDirectory), "Ελληνικά", "adresár, 24.12.2026 - 14:52, bez atribútov, neoznačený"},
        {Entry("..", 0, Christmas, AttrDirectory), "..", "nadradený adresár, 24.12.2026 - 14:52, bez atribútov, neoznačený"},
        {Entry(".skryté", 5, 0, AttrReadOnly | AttrHidden | AttrSystem), ".skryté",
         "súbor, 5 B, ??.??.???? - ??:??, atribúty: iba na čítanie, skrytý, systémový, neoznačený"},
        {Entry("line\nbreak", 0, Christmas, 0), "line\u240Abreak", "súbor, 0 B, 24.12.2026 - 14:52, bez atribútov, neoznačený"},
    };
    for (const auto &c : cases) {
        const SpokenObject spoken = SpokenTexts::Entry(c.entry);
        EXPECT_EQ(spoken.name, QString::fromUtf8(c.name));
        EXPECT_EQ(spoken.description, QString::fromUtf8(c.description)) << c.name;
        EXPECT_FALSE(spoken.marked);
    }
    DirEntry marked = Entry("a", 1, Christmas, 0);
    marked.marked = true;
    const SpokenObject spoken = SpokenTexts::Entry(marked);
    EXPECT_TRUE(spoken.marked);
    EXPECT_TRUE(spoken.description.endsWith(QStringLiteral(", označený"))) << spoken.description.toStdString();
}

TEST(SpokenObject, ADriveTellsItsKindAndVolumeLabel)
{
    EXPECT_EQ(SpokenTexts::Drive("/", platform::DriveFixed, "").description, QStringLiteral("pevný disk"));
    EXPECT_EQ(SpokenTexts::Drive("/media/usb/", platform::DriveRemovable, "KĽÚČ").description,
              QStringLiteral("vymeniteľný disk, menovka KĽÚČ"));
    EXPECT_EQ(SpokenTexts::Drive("/media/usb/", platform::DriveRemovable, "KĽÚČ").name, QStringLiteral("/media/usb/"));
    EXPECT_EQ(SpokenTexts::Drive("/net/", platform::DriveRemote, "").description, QStringLiteral("sieťový disk"));
}

}  // namespace
