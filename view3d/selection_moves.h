#pragma once

#include "model/direntry.h"

#include <span>

// Which arrow moves are possible from a position; the arrow keys and the
// arrow buttons share these limits.
struct ArrowMoves {
    bool left = false, right = false, up = false, down = false;
};

enum class Arrow { Left, Right, Up, Down };

// In a listing of count entries with rows of lastColumn + 1 objects: Left
// and Right step by one, Up and Down by a row; no wrap-around.
ArrowMoves ListingMoves(int index, int count, int lastColumn);
// The index after the arrow, or index itself when the move is not possible.
int MoveInListing(Arrow arrow, int index, int count, int lastColumn);

// At the drive level only the arrows along the drive arrangement count: Up
// and Down along the column of the Matrix layout, Left and Right round the
// circle of the Planetary layout.
ArrowMoves DriveMoves(int drive, int driveCount, bool matrixLayout);
int MoveAmongDrives(Arrow arrow, int drive, int driveCount, bool matrixLayout);

// The entry a letter or digit key jumps to: searching cyclically from the one
// after current up to current itself, the first whose name, upper-cased,
// begins with the key's character; -1 when there is none.
int LetterJump(std::span<const DirEntry *const> entries, int current, char key);
