#include "view3d/selection_moves.h"

#include <QString>

namespace {

int Apply(const ArrowMoves &moves, Arrow arrow, int index, int rowStep)
{
    switch (arrow) {
    case Arrow::Left: return moves.left ? index - 1 : index;
    case Arrow::Right: return moves.right ? index + 1 : index;
    case Arrow::Up: return moves.up ? index - rowStep : index;
    case Arrow::Down: return moves.down ? index + rowStep : index;
    }
    return index;
}

}  // namespace

ArrowMoves ListingMoves(int index, int count, int lastColumn)
{
    return {index > 0, index < count - 1, index > lastColumn, index + lastColumn < count - 1};
}

int MoveInListing(Arrow arrow, int index, int count, int lastColumn)
{
    return Apply(ListingMoves(index, count, lastColumn), arrow, index, lastColumn + 1);
}

ArrowMoves DriveMoves(int drive, int driveCount, bool matrixLayout)
{
    bool previous = drive > 0, next = drive < driveCount - 1;
    if (matrixLayout)
        return {false, false, previous, next};
    return {previous, next, false, false};
}

int MoveAmongDrives(Arrow arrow, int drive, int driveCount, bool matrixLayout)
{
    return Apply(DriveMoves(drive, driveCount, matrixLayout), arrow, drive, 1);
}

int LetterJump(std::span<const DirEntry *const> entries, int current, char key)
{
    int count = int(entries.size());
    const QChar wanted = QLatin1Char(key);
    for (int step = 1; step <= count; ++step) {
        int i = (current + step) % count;
        const std::string &name = entries[i]->name;
        if (QString::fromUtf8(name.data(), qsizetype(name.size())).toUpper().startsWith(wanted))
            return i;
    }
    return -1;
}
