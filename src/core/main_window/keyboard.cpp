// The keys the window sees before any control does: P has the whole position spoken, and while
// two destinations are offered, the arrow keys choose between them. Then the keys of a focused
// piece in edit mode, which do what the mouse does there.
#include "core/main_window/form1.h"

#include "core/board/directions.h"
#include "core/board/sliding.h"
#include "core/texts/spoken_texts.h"

namespace trabadillo {

namespace {

// The arrow keys' codes, and the direction each points in.
int directionOfKey(int keyCode)
{
    switch (keyCode) {
    case kKeyLeft: return kLeft;
    case kKeyRight: return kRight;
    case kKeyUp: return kUp;
    case kKeyDown: return kDown;
    default: return -1;
    }
}

}  // namespace

void Form1::Form_KeyDown(int &KeyCode, int Shift)
{
    if (KeyCode == kKeyP && Shift == 0) {
        KeyCode = 0;
        say({.kind = News::Kind::WholePosition});
        return;
    }
    const int direction = directionOfKey(KeyCode);
    if (direction < 0 || !Image1[0].Visible || !Image1[1].Visible)
        return;
    KeyCode = 0;  // taken: no control moves on an arrow while the choice is open
    const int marker = markerInDirection(direction);
    if (marker < 0) {
        // Neither way offered: the choice is said again, as it still waits.
        say({.kind = News::Kind::Choice, .piece = PendingPiece});
        return;
    }
    m_focusStaysByKeys = true;
    Image1_Click(marker);
    m_focusStaysByKeys = false;
}

void Form1::Command1_KeyDown(int Index, int &KeyCode, int Shift)
{
    if (isPlayMode())
        return;
    const int direction = directionOfKey(KeyCode);
    if (direction >= 0 && Shift == kCtrlMask) {
        KeyCode = 0;
        // A drop one cell away: grabbed at its corner, let go a cell further that way, so the
        // edge of the play area and the stacking are as a drop has them.
        const CellOffset step = kDirections[direction].step;
        Command1_StartDrag(Index);
        Command1_DragOver(Index, 0, 0);
        Command1_DragDrop(Index, step.dc * kCellSize, step.dr * kCellSize);
    } else if (KeyCode == kKeyApps || (KeyCode == kKeyF10 && Shift == kShiftMask)) {
        KeyCode = 0;
        Command1_MouseDown(Index, kRightButton, 0, 0, 0);
    }
}

std::vector<Form1::PieceKey> Form1::pieceKeys() const
{
    if (isPlayMode())
        return {};
    std::vector<PieceKey> keys;
    for (int key : {kKeyLeft, kKeyRight, kKeyUp, kKeyDown})
        keys.push_back({spokenMoveAction(directionOfKey(key)), key, kCtrlMask});
    keys.push_back({kSpokenSendBehindAction, kKeyApps, 0});
    return keys;
}

int Form1::markerInDirection(int direction) const
{
    // The marker whose cell, were it the only free one, would let the piece slide that way.
    const CommandButton &piece = Command1[PendingPiece];
    const Cell at{cellIndexOf(Int16(piece.Left)), cellIndexOf(Int16(piece.Top))};
    for (int m = 0; m < int(Image1.size()); ++m) {
        const Cell marker{cellIndexOf(Int16(Image1[m].Left)), cellIndexOf(Int16(Image1[m].Top))};
        if (canSlide(PendingPiece, at, direction, [&marker](int column, int row) { return Cell{column, row} == marker; }))
            return m;
    }
    return -1;
}

}  // namespace trabadillo
