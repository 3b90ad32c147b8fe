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
        HScroll1.setMin(0);
        HScroll1.setMax(kSolutionSteps);
        // The viewer's own jump back to 0 passes the one-step rule; whatever the nested
        // change does to the board is wiped out below.
        ScrollReset = true;
        HScroll1.setValue(0);
        Label3.Caption = std::to_string(HScroll1.Value());
        ShownStep = 0;
        Steps = 0;
        ScrollReset = false;
    }
    putPiecesAt(InitLeft, InitTop);
    RebuildBoard();
    ReturnToPlayMode();
    Command2.Enabled = false;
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
        HScroll1.setValue(ShownStep);
    }
    ScrollReset = false;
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
    CommandButton &piece = Command1[move[0] - '0'];
    piece.Left += DeltaX * kCellSize;
    piece.Top += DeltaY * kCellSize;
    RebuildBoard();
}

}  // namespace trabadillo
