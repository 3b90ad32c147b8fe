// The main window's game-state variables, in the order of their declaration. Every number is
// 0, every flag false and every string empty until the load handler runs.
#pragma once

#include <array>
#include <string>

#include "core/board/geometry.h"
#include "core/board/piece_catalogue.h"

namespace trabadillo {

// The grid Board: the play area, a ring of wall cells around it (columns 0 and kWallColumn,
// rows 0 and kWallRow), and one more column and row that nothing writes.
inline constexpr int kWallColumn = kColumns + 1;
inline constexpr int kWallRow = kRows + 1;
inline constexpr int kBoardColumns = kWallColumn + 2;
inline constexpr int kBoardRows = kWallRow + 2;
inline constexpr int kSolutionSteps = 172;

inline constexpr Int16 kEmpty = 0;
inline constexpr Int16 kCovered = 1;
inline constexpr Int16 kWall = 2;

constexpr bool insideBoardGrid(int column, int row)
{
    return column >= 0 && column < kBoardColumns && row >= 0 && row < kBoardRows;
}

using BoardGrid = std::array<std::array<Int16, kBoardRows>, kBoardColumns>;  // Board[column][row]

struct GameState {
    BoardGrid Board{};
    Int16 CurPiece = 0;
    Int16 CurTop = 0;
    Int16 CurLeft = 0;
    Int16 CurRow = 0;
    Int16 CurCol = 0;
    Int16 Steps = 0;
    std::array<Int16, kPieceCount> InitLeft{};
    std::array<Int16, kPieceCount> InitTop{};
    Int16 CandidateCount = 0;
    std::array<Int16, 3> Candidates{};
    Int16 Direction = 0;
    Int16 DeltaX = 0;
    Int16 DeltaY = 0;
    Int16 PendingPiece = 0;
    Int16 DragPiece = 0;
    Int16 DragStarted = 0;
    Int16 DragX = 0;
    Int16 DragY = 0;
    std::array<std::string, kSolutionSteps + 1> Solution;
    Int16 ShownStep = 0;
    bool StepForward = false;
    bool ScrollReset = false;

    bool operator==(const GameState &) const = default;
};

}  // namespace trabadillo
