// Placing pieces in edit mode by dragging them onto the board, snapped to the nearest cell.
#include "core/main_window/form1.h"

namespace trabadillo {

namespace {

// 100, not the 70 at which the background stands: a drop on the background lands as if the
// pointer were 30 twips further right and down.
constexpr int kBackgroundDropShift = 100;

// A placement is taken while the piece's right and bottom edges stay short of these, which
// on the grid means: at the play area's edges at most.
constexpr float kPlacementRight = kPlayAreaRight + 10;
constexpr float kPlacementBottom = kPlayAreaBottom + 10;

// The grid line at or below `wanted` when one is within a cell, then the nearer of it and the
// next line (halfway goes to the lower one); 0 when no line fits.
Int16 snapToLine(Int16 wanted, int lines)
{
    for (int k = 0; k < lines; ++k) {
        const int j = kGridOrigin + k * kCellSize;
        if (j <= wanted && wanted < j + kCellSize)
            return static_cast<Int16>(wanted - j <= j + kCellSize - wanted ? j : j + kCellSize);
    }
    return 0;
}

}  // namespace

void Form1::Command1_MouseDown(int Index, int Button, int /*Shift*/, double /*X*/, double /*Y*/)
{
    if (Button != kRightButton)
        return;
    // Behind every other piece but still on the background, so that a piece it covered shows.
    ZOrder.sendToBack(Index);
    ZOrder.sendToBack(kFondoBot);
    if (!isPlayMode())
        say({.kind = News::Kind::SentBehind, .piece = Index});
}

void Form1::Command1_StartDrag(int /*Index*/)
{
    // A drag that ended anywhere but on the board left its record behind; the new drag makes
    // its own on its first drag-over.
    DragStarted = 0;
}

void Form1::Command1_DragOver(int Index, double X, double Y)
{
    if (DragStarted != 0)
        return;
    DragPiece = static_cast<Int16>(Index);
    DragX = roundToInt16(X);
    DragY = roundToInt16(Y);
    DragStarted = 1;
}

void Form1::Command1_DragDrop(int Index, double X, double Y)
{
    DragX = roundToInt16(Command1[Index].Left + X - DragX);
    DragY = roundToInt16(Command1[Index].Top + Y - DragY);
    PlaceDraggedPiece();
    DragStarted = 0;
}

void Form1::FondoBot_DragDrop(double X, double Y)
{
    DragX = roundToInt16(X + kBackgroundDropShift - DragX);
    DragY = roundToInt16(Y + kBackgroundDropShift - DragY);
    PlaceDraggedPiece();
    DragStarted = 0;
}

void Form1::PlaceDraggedPiece()
{
    DragX = snapToLine(DragX, kColumns);
    DragY = snapToLine(DragY, kRows);
    CommandButton &piece = Command1[DragPiece];
    const float right = float(DragX) + float(piece.Width);
    const float bottom = float(DragY) + float(piece.Height);
    if (!(right < kPlacementRight && bottom < kPlacementBottom && DragX != 0 && DragY != 0)) {
        // It would leave the board: it stays where it was, and only a screen reader hears of it.
        say({.kind = News::Kind::PlacementRefused, .piece = DragPiece});
        return;
    }

    if (piece.Left != DragX || piece.Top != DragY)
        HScroll1.Enabled = false;  // the viewer's steps only fit the solution's own positions
    piece.Left = DragX;
    piece.Top = DragY;
    ZOrder.bringToFront(DragPiece);
    ZOrder.sendToBack(kFondoBot);
    say({.kind = News::Kind::Placement, .piece = DragPiece});
}

}  // namespace trabadillo
