#include "core/saved_game/saved_game_format.h"
#include "support/layouts.h"
#include "soak/random_player.h"

#include "core/board/directions.h"
#include "core/solution/solution_moves.h"

namespace trabadillo::testing {

std::vector<std::vector<std::pair<int, int>>> solutionPositions()
{
    const auto inTwips = [](const Position &position) {
        std::vector<std::pair<int, int>> at;
        for (const Cell &cell : position.pieces)
            at.emplace_back(cellLeft(cell.column), cellTop(cell.row));
        return at;
    };
    Position position = positionOf(kStartLayout);
    std::vector<std::vector<std::pair<int, int>>> steps{inTwips(position)};
    for (int step = 1; step <= kSolutionSteps; ++step) {
        const std::string move = solutionMove(kSolutionText, step);
        position = afterMove(position, move[0] - '0', directionOfLetter(move[1]));
        steps.push_back(inTwips(position));
    }
    return steps;
}

std::string brokenPromise(const Form1 &form, const std::vector<std::vector<std::pair<int, int>>> &solution)
{
    int covered[kColumns + 1][kRows + 1] = {};
    for (int i = 0; i < kPieceCount; ++i) {
        const CommandButton &piece = form.Command1[i];
        const PieceKind kind = kindOf(i);
        const std::optional<int> c = cellOnLine(piece.Left);
        const std::optional<int> r = cellOnLine(piece.Top);
        if (!c || !r || *c + widthInCells(kind) - 1 > kColumns || *r + heightInCells(kind) - 1 > kRows)
            return "piece " + std::to_string(i) + " off the board at " + std::to_string(piece.Left) + ","
                + std::to_string(piece.Top);
        for (const CellOffset &cell : coveredCells(kind))
            ++covered[*c + cell.dc][*r + cell.dr];
    }
    if (form.Steps < 0 || form.Label3.Caption != std::to_string(form.Steps))
        return "counter " + form.Label3.Caption + " for " + std::to_string(form.Steps) + " steps";

    if (form.isPlayMode()) {
        int empty = 0;
        for (int c = 1; c <= kColumns; ++c)
            for (int r = 1; r <= kRows; ++r) {
                empty += covered[c][r] == 0;
                if (covered[c][r] > 1)
                    return "cell covered twice in play";
                if ((form.Board[c][r] != kEmpty) != (covered[c][r] != 0))
                    return "grid out of step with the pieces";
            }
        if (empty != 2)
            return std::to_string(empty) + " empty cells in play";
    }

    if (form.HScroll1.Enabled) {
        if (form.HScroll1.Value() != form.ShownStep || form.Steps != form.ShownStep)
            return "viewer: scrollbar " + std::to_string(form.HScroll1.Value()) + ", shown step "
                + std::to_string(form.ShownStep) + ", steps " + std::to_string(form.Steps);
        std::vector<std::pair<int, int>> at;
        for (const CommandButton &piece : form.Command1)
            at.emplace_back(piece.Left, piece.Top);
        if (at != solution.at(form.ShownStep))
            return "viewer: pieces not where step " + std::to_string(form.ShownStep) + " puts them";
    }
    return {};
}

}  // namespace trabadillo::testing
