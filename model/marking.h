#pragma once

#include <string>

class ListingModel;

// Marks of the listed entries. ".." is never marked, and every change keeps
// markedCount and markedSize equal to the number and the size sum of the
// marked entries.

// Marks or unmarks the entry at index; nothing for ".." or an index
// outside the listing.
void ToggleMark(ListingModel &listing, int index);
// Marks every unmarked entry whose name matches the mask (MatchesMarkMask).
void MarkGroup(ListingModel &listing, const std::string &mask);
// Unmarks every marked entry whose name matches the mask.
void UnmarkGroup(ListingModel &listing, const std::string &mask);
// Turns every mark over.
void InvertMarks(ListingModel &listing);
