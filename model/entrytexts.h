#pragma once

#include "model/bytetotal.h"
#include "model/direntry.h"
#include "model/listing.h"

#include <QString>
#include <cstdint>
#include <string>

// The texts every window shows of the listing's entries: the date, the
// bracketed directory name and the summary of the marks.

// The packed DOS date (high word) and time (low word) as "dd.mm.yyyy",
// between, "hh:nn"; question marks in place of the digits when it is no
// valid date and time.
std::string PackedDateText(uint32_t packedTime, const char *between);

// "[name]" for a directory, as trail objects and directory entries show it.
std::string BracketedName(const std::string &name);

// The name label of an entry: bracketed for a directory, ".." included.
std::string EntryNameLabel(const DirEntry &entry);

// The counters of a listing that the selection summary reports.
struct ListingCounts {
    int count = 0;
    int dirCount = 0;
    int markedCount = 0;
    ByteTotal totalSize = 0;
    ByteTotal markedSize = 0;
    bool startsWithParent = false;  // the first entry is ".."
};

// "<marked kB> kB z <total kB> kB v <marked> z <items> označených položiek
// (<dirs> adr, <files> súb)", leaving ".." out of the items and directories.
QString SelectionSummary(const ListingCounts &counts);
// The summary of a listing's counters.
QString SelectionSummary(const ListingModel &listing);
