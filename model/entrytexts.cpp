#include "model/entrytexts.h"

#include "model/texts.h"

#include <QDate>
#include <cstdio>

std::string PackedDateText(uint32_t packedTime, const char *between)
{
    uint32_t date = packedTime >> 16, clock = packedTime & 0xFFFF;
    int year = 1980 + int(date >> 9), month = int(date >> 5 & 0x0F), day = int(date & 0x1F);
    int hour = int(clock >> 11), minute = int(clock >> 5 & 0x3F), second = int(clock & 0x1F) * 2;
    if (!QDate::isValid(year, month, day) || hour > 23 || minute > 59 || second > 59)
        return std::string("??.??.????") + between + "??:??";
    char text[24];
    std::snprintf(text, sizeof text, "%02d.%02d.%04d", day, month, year);
    char clockText[8];
    std::snprintf(clockText, sizeof clockText, "%02d:%02d", hour, minute);
    return text + std::string(between) + clockText;
}

std::string BracketedName(const std::string &name)
{
    return "[" + name + "]";
}

std::string EntryNameLabel(const DirEntry &entry)
{
    return entry.IsDirectory() ? BracketedName(entry.name) : entry.name;
}

QString SelectionSummary(const ListingCounts &c)
{
    int parent = c.startsWithParent ? 1 : 0;
    return ModelText::tr("%1 kB z %2 kB v %3 z %4 označených položiek (%5 adr, %6 súb)")
        .arg(QString::fromStdString(DecimalText(c.markedSize / 1024)))
        .arg(QString::fromStdString(DecimalText(c.totalSize / 1024)))
        .arg(c.markedCount)
        .arg(c.count - parent)
        .arg(c.dirCount - parent)
        .arg(c.count - c.dirCount);
}

QString SelectionSummary(const ListingModel &listing)
{
    return SelectionSummary(ListingCounts{listing.count, listing.dirCount, listing.markedCount, listing.totalSize,
                                          listing.markedSize, listing.count > 0 && listing.items[0]->IsParent()});
}
