#pragma once

#include "model/direntry.h"

class ListingModel;

enum SortKey { SortByName = 0, SortByExtension = 1, SortBySize = 2, SortByTime = 3 };

// True when entry a belongs before entry b under the key.
bool EntryLess(int key, const DirEntry &a, const DirEntry &b);

// Sorts items[low..high] of the listing in place by key (a quicksort with
// the middle element as pivot). Records exchange their contents; the
// listing's current index follows the record that was current.
void SortFiles(ListingModel &listing, int low, int high, int key);
