#include "core/board/sliding.h"

#include "core/board/directions.h"
#include "core/board/position.h"

namespace trabadillo {

bool canSlide(int piece, const Cell &at, int direction, const CellIsFree &isFree)
{
    if (!isDirection(direction))
        return false;
    for (const CellOffset &cell : probeCells(kindOf(piece), direction))
        if (!isFree(at.column + cell.dc, at.row + cell.dr))
            return false;
    return true;
}

std::vector<int> slideDirections(int piece, const Cell &at, const CellIsFree &isFree)
{
    std::vector<int> directions;
    for (int direction = 0; direction < int(kDirections.size()); ++direction)
        if (canSlide(piece, at, direction, isFree))
            directions.push_back(direction);
    return directions;
}

}  // namespace trabadillo
