#include "core/board/position.h"

#include "core/board/directions.h"
#include "core/board/geometry.h"
#include "core/board/sliding.h"

namespace trabadillo {

namespace {

bool onBoard(int column, int row) { return column >= 1 && column <= kColumns && row >= 1 && row <= kRows; }

// How many pieces cover each cell of the board ([column][row], from 1), and whether any piece
// reaches beyond it.
struct Coverage {
    // Index 0 of both dimensions stays unused, so that cells are addressed by their own numbers
    // from 1.
    std::array<std::array<int, kRows + 1>, kColumns + 1> pieces{};
    bool beyondTheBoard = false;
};

Coverage coverageOf(const Position &position)
{
    Coverage coverage;
    for (int piece = 0; piece < kPieceCount; ++piece) {
        const Cell at = position.pieces[piece];
        for (const CellOffset &cell : coveredCells(kindOf(piece))) {
            const int column = at.column + cell.dc;
            const int row = at.row + cell.dr;
            // The check also keeps the index inside the array; a cell beyond the edge only raises
            // the flag.
            if (onBoard(column, row))
                ++coverage.pieces[column][row];
            else
                coverage.beyondTheBoard = true;
        }
    }
    return coverage;
}

// Piece 3 is the Square2x2: with its corner at (4,2) it fills columns 4 and 5, rows 2 and 3.
constexpr int kWinningPiece = 3;
constexpr Cell kWinningCell{4, 2};

}  // namespace

bool isPlayable(const Position &position)
{
    const Coverage coverage = coverageOf(position);
    if (coverage.beyondTheBoard)
        return false;
    for (int column = 1; column <= kColumns; ++column)
        for (int row = 1; row <= kRows; ++row)
            if (coverage.pieces[column][row] > 1)
                return false;
    return true;
}

bool isWon(const Position &position) { return position.pieces[kWinningPiece] == kWinningCell; }

// Works on its own copy, so the caller's position stays as it was. The direction must be 0 to 3,
// since it indexes the table unchecked.
Position afterMove(Position position, int piece, int direction)
{
    const CellOffset step = kDirections[direction].step;
    position.pieces[piece].column += step.dc;
    position.pieces[piece].row += step.dr;
    return position;
}

std::vector<int> freeDirections(const Position &position, int piece)
{
    const Coverage coverage = coverageOf(position);
    return slideDirections(piece, position.pieces[piece],
                           [&coverage](int column, int row) {
                               return onBoard(column, row) && coverage.pieces[column][row] == 0;
                           });
}

std::vector<Cell> freeCells(const Position &position)
{
    const Coverage coverage = coverageOf(position);
    std::vector<Cell> cells;
    for (int column = 1; column <= kColumns; ++column)
        for (int row = 1; row <= kRows; ++row)
            if (coverage.pieces[column][row] == 0)
                cells.push_back({column, row});
    return cells;
}

std::vector<int> overlappingPieces(const Position &position, int piece)
{
    std::vector<int> others;
    for (int other = 0; other < kPieceCount; ++other) {
        if (other == piece)
            continue;
        // Compares absolute cells without asking whether they lie on the board, so pieces that
        // meet beyond its edge count as overlapping too.
        bool shared = false;
        for (const CellOffset &mine : coveredCells(kindOf(piece)))
            for (const CellOffset &theirs : coveredCells(kindOf(other)))
                shared = shared || (position.pieces[piece].column + mine.dc == position.pieces[other].column + theirs.dc
                                    && position.pieces[piece].row + mine.dr == position.pieces[other].row + theirs.dr);
        if (shared)
            others.push_back(other);
    }
    return others;
}

}  // namespace trabadillo
