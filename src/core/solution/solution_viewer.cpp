// The solution viewer: "Solución" puts the start layout back and the scrollbar steps through
// the built-in solution one move at a time, refusing any larger jump.
#include "core/main_window/form1.h"
#include "core/board/directions.h"
#include "core/solution/solution_moves.h"

namespace trabadillo {

void Form1::BuildSolution()
{
    for (int j = 1; j <= kSolutionSteps; ++j)
        Solution[j] = solutionMove(kSolutionText, j);
}

void Form1::Command2_Click()
{
    if (!HScroll1.Enabled) {
        HScroll1.Enabled = true;
        setHScroll1Min(0);
        setHScroll1Max(kSolutionSteps);
        // The viewer's own jump back to 0 passes the one-step rule; whatever the nested
        // change does to the board is wiped out below.
        ScrollReset = true;
        setHScroll1Value(0);
        Label3.Caption = std::to_string(HScroll1.Value());
        ShownStep = 0;
        Steps = 0;
        ScrollReset = false;
    }
    putPiecesAt(InitLeft, InitTop);
    RebuildBoard();
    ReturnToPlayMode();
    Command2.Enabled = false;
    say({.kind = News::Kind::SolutionStart, .number = Steps});
}

void Form1::HScroll1_Change()
{
    const int V = HScroll1.Value();
    if (V == ShownStep + 1 || V == ShownStep - 1 || ScrollReset) {
        StepForward = V == ShownStep + 1;
        Label3.Caption = std::to_string(V);
        if (HScroll1.Enabled)
            ApplySolutionStep();
        ShownStep = static_cast<Int16>(V);
        Steps = ShownStep;
    } else {
        // The thumb snaps back; the nested change this causes finds nothing to accept.
        setHScroll1Value(ShownStep);
    }
    ScrollReset = false;
}

void Form1::setHScroll1Value(int value)
{
    if (HScroll1.setValue(value))
        HScroll1_Change();
}

void Form1::setHScroll1Min(int min)
{
    if (HScroll1.setMin(min))
        HScroll1_Change();
}

void Form1::setHScroll1Max(int max)
{
    if (HScroll1.setMax(max))
        HScroll1_Change();
}

void Form1::ApplySolutionStep()
{
    const int V = HScroll1.Value();
    const int entry = StepForward ? V : V + 1;
    if (entry < 1 || entry > kSolutionSteps)
        return;
    const std::string move = StepForward ? Solution[entry] : reverseMove(Solution[entry]);
    const int direction = move.size() == 2 ? directionOfLetter(move[1]) : -1;
    if (direction < 0)
        return;
    SetDirection(direction);
    const int index = move[0] - '0';
    CommandButton &piece = Command1[index];
    piece.Left += DeltaX * kCellSize;
    piece.Top += DeltaY * kCellSize;
    RebuildBoard();
    say({.kind = News::Kind::SolutionStep, .piece = index, .direction = direction, .number = V});
}

}  // namespace trabadillo
