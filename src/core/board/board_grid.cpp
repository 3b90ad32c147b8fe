// The occupancy grid, derived from where the ten piece buttons stand.
#include "core/main_window/form1.h"

namespace trabadillo {

void Form1::RebuildBoard()
{
    for (int c = 1; c <= kColumns; ++c)
        for (int r = 1; r <= kRows; ++r)
            Board[c][r] = kEmpty;
    for (int i = 0; i <= kWallColumn; ++i) {
        Board[i][0] = kWall;
        Board[i][kWallRow] = kWall;
    }
    for (int i = 0; i <= kWallRow; ++i) {
        Board[0][i] = kWall;
        Board[kWallColumn][i] = kWall;
    }
    // Overlapping pieces (possible only while editing) just mark a shared cell once, which
    // leaves more than two cells empty: that is how leaving edit mode sees an overlap.
    for (int p = 0; p < kPieceCount; ++p) {
        CurPiece = static_cast<Int16>(p);
        LocatePiece();
        for (const CellOffset &cell : coveredCells(kindOf(p))) {
            const int c = CurCol + cell.dc;
            const int r = CurRow + cell.dr;
            if (!insideBoardGrid(c, r))
                return;  // nothing the game lets happen: every way a piece moves keeps it on the board
            Board[c][r] = kCovered;
        }
    }
}

void Form1::LocatePiece()
{
    CurTop = roundToInt16(Command1[CurPiece].Top);
    CurLeft = roundToInt16(Command1[CurPiece].Left);
    CurRow = cellIndexOf(CurTop);
    CurCol = cellIndexOf(CurLeft);
}

Position Form1::position() const { return positionOf(savedPosition()); }

}  // namespace trabadillo
