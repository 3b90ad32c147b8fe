// The game sees the board twice: in the grid Board, which a click reads, and as a position
// value, which the reader's texts read. Both ask the one rule of sliding, so in play they give
// the same ways as long as they see the same free cells.
#pragma once

#include <string>
#include <vector>

#include "support/fake_desktop.h"

namespace trabadillo::testing {

// Where the grid and the position see different free cells in play, said in words; empty
// when they see the same.
inline std::string whereGridAndPositionDiffer(const Form1 &form)
{
    if (!form.isPlayMode())
        return {};
    std::vector<Cell> gridFree;
    for (int column = 1; column <= kColumns; ++column)
        for (int row = 1; row <= kRows; ++row)
            if (form.Board[column][row] == kEmpty)
                gridFree.push_back({column, row});
    return gridFree == freeCells(form.position()) ? std::string() : "the grid and the position have different free cells";
}

}  // namespace trabadillo::testing
