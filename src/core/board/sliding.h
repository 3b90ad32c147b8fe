// The one rule of sliding: a piece slides one cell a way when every cell it would newly cover
// is free. What counts as free, the edges of the board included, is the asker's: the window's
// grid for a click, a position's cells for what the reader is told, a marker's cell for an
// arrow key.
#pragma once

#include <functional>
#include <vector>

namespace trabadillo {

struct Cell;

using CellIsFree = std::function<bool(int column, int row)>;

// Whether `piece`, its top-left cell at `at`, can slide one cell in `direction`.
bool canSlide(int piece, const Cell &at, int direction, const CellIsFree &isFree);

// The directions (their codes, in code order) in which it can.
std::vector<int> slideDirections(int piece, const Cell &at, const CellIsFree &isFree);

}  // namespace trabadillo
