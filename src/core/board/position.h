// A position of the game as a plain value: the cell of each piece's top-left corner, and what
// follows from it, free of the window's state, for the screen reader's texts and for anything
// that reasons about positions. Whether a piece can slide is the one rule in sliding.h, asked
// here with the position's cells and by a click with the window's grid.
#pragma once

#include <array>
#include <vector>

#include "core/board/piece_catalogue.h"

namespace trabadillo {

struct Cell {
    int column = 0;  // 1 to 5, left to right
    int row = 0;     // 1 to 4, top to bottom
    bool operator==(const Cell &) const = default;
};

struct Position {
    std::array<Cell, kPieceCount> pieces{};
    bool operator==(const Position &) const = default;
};

// Every piece wholly on the board, and no cell covered by two of them: a position of play.
bool isPlayable(const Position &position);

// The big piece on the middle of the right-hand edge.
bool isWon(const Position &position);

// The position after `piece` has slid one cell in `direction`, whether or not it could.
Position afterMove(Position position, int piece, int direction);

// The directions (their codes, in code order) in which `piece` can slide one cell, any cell
// that no piece covers counting as free.
std::vector<int> freeDirections(const Position &position, int piece);

// The cells of the board that no piece covers, column by column.
std::vector<Cell> freeCells(const Position &position);

// The other pieces that share a cell with `piece`, in index order: in edit mode, those it
// lies on or under.
std::vector<int> overlappingPieces(const Position &position, int piece);

}  // namespace trabadillo
