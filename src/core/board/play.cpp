// Play: a click slides a piece one cell, or offers two destinations on the markers.
#include "core/main_window/form1.h"

#include <limits>

#include "core/board/directions.h"
#include "core/board/sliding.h"

namespace trabadillo {

void Form1::Command1_Click(int Index)
{
    HScroll1.Enabled = false;
    if (!isPlayMode())
        return;

    hideMarkers();
    CandidateCount = 0;
    Candidates[1] = 0;

    const CellIsFree gridIsFree = [this](int column, int row) {
        return insideBoardGrid(column, row) && Board[column][row] == kEmpty;
    };
    for (Direction = 0; Direction <= 3; ++Direction) {
        SetDirection(Direction);
        CurPiece = static_cast<Int16>(Index);
        LocatePiece();
        if (canSlide(Index, {CurCol, CurRow}, Direction, gridIsFree))
            AddCandidate();
    }

    if (CandidateCount == 2) {
        // In play exactly two cells are empty, one for each free direction.
        int next = 0;
        for (int c = 1; c <= kColumns; ++c) {
            for (int r = 1; r <= kRows; ++r) {
                if (Board[c][r] != kEmpty || next > 1)
                    continue;
                Image &marker = Image1[next++];
                marker.Visible = true;
                marker.Left = cellLeft(c);
                marker.Top = cellTop(r);
            }
        }
        PendingPiece = static_cast<Int16>(Index);
    }

    if (CandidateCount == 1) {
        SetDirection(Candidates[1]);
        CommandButton &piece = Command1[Index];
        piece.Left += DeltaX * kCellSize;
        piece.Top += DeltaY * kCellSize;
        // The counter is 16-bit and saved with at most five digits: it stops at the top.
        if (Steps < std::numeric_limits<Int16>::max())
            ++Steps;
    }

    RebuildBoard();
    showSteps();
    if (CandidateCount == 0)
        say({.kind = News::Kind::CannotMove, .piece = Index});
    else if (CandidateCount == 1)
        say({.kind = News::Kind::Move, .piece = Index, .number = Steps});
    else if (CandidateCount == 2)
        say({.kind = News::Kind::Choice, .piece = Index});

    if (isWon(position()))
        m_desktop.messageBoxes.inform(kWinNotice);

    Command2.Enabled = true;
    setCommand2Focus();
}

void Form1::clickPieceByKeys(int Index)
{
    m_focusStaysByKeys = true;
    Command1_Click(Index);
    m_focusStaysByKeys = false;
}

void Form1::Image1_Click(int Index)
{
    const Image &other = Image1[Index == 0 ? 1 : 0];
    CurTop = roundToInt16(other.Top);
    CurLeft = roundToInt16(other.Left);
    CurRow = cellIndexOf(CurTop);
    CurCol = cellIndexOf(CurLeft);
    // The other destination counts as taken for this one click; the rebuild clears it.
    if (insideBoardGrid(CurCol, CurRow))
        Board[CurCol][CurRow] = kCovered;
    Command1_Click(PendingPiece);
}

void Form1::AddCandidate()
{
    ++CandidateCount;
    if (CandidateCount == 1)
        Candidates[1] = Direction;
}

void Form1::SetDirection(int code)
{
    if (!isDirection(code))
        return;  // any other code leaves the offsets as they are
    DeltaX = static_cast<Int16>(kDirections[code].step.dc);
    DeltaY = static_cast<Int16>(kDirections[code].step.dr);
}

}  // namespace trabadillo
