/*
 * Turns solution letters into direction codes and finds the cells a slide needs free.
 */
#include "core/board/directions.h"

#include <algorithm>

namespace trabadillo {

int directionOfLetter(char letter)
{
    for (int code = 0; code < int(kDirections.size()); ++code)
        if (kDirections[code].letter == letter)
            return code;
    return -1;
}

CellList probeCells(PieceKind kind, int direction)
{
    CellList cells;
    if (!isDirection(direction))
        return cells;
    const CellOffset step = kDirections[direction].step;
    const CellList own = coveredCells(kind);
    // A Wide2x1 going right moves (0,0) and (1,0) to (1,0) and (2,0); only (2,0) is new.
    for (const CellOffset &cell : own) {
        const CellOffset moved{cell.dc + step.dc, cell.dr + step.dr};
        if (std::find(own.begin(), own.end(), moved) == own.end())
            cells.add(moved);
    }
    return cells;
}

}  // namespace trabadillo
