// The game keeps a position twice: in the grid Board, which a click on a piece moves by, and
// as a position value, which the screen reader's texts and the saved game's check reason
// with. In play the two must agree, or the reader would announce a move the click does not
// make.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "core/board/directions.h"
#include "support/fake_desktop.h"

namespace trabadillo::testing {

namespace detail {

// The ways a click on `piece` takes in a game set up as `form` is: the one it slides, or the
// two its markers offer, each found by clicking that marker.
inline std::vector<int> waysAClickTakes(const Form1 &form, int piece)
{
    const auto setUp = [&form](LoadedGame &probe) {
        for (int i = 0; i < kPieceCount; ++i) {
            probe.form.Command1[i].Left = form.Command1[i].Left;
            probe.form.Command1[i].Top = form.Command1[i].Top;
        }
        probe.form.RebuildBoard();
    };
    const auto wayMoved = [](const Cell &from, const Cell &to) {
        for (int direction = 0; direction < int(kDirections.size()); ++direction)
            if (to.column == from.column + kDirections[direction].step.dc && to.row == from.row + kDirections[direction].step.dr)
                return direction;
        return -1;
    };
    LoadedGame probe;
    setUp(probe);
    const Cell from = probe.form.position().pieces[piece];
    probe.form.Command1_Click(piece);
    std::vector<int> ways;
    if (probe.form.Image1[0].Visible) {
        for (int marker = 0; marker < 2; ++marker) {
            LoadedGame chooser;
            setUp(chooser);
            chooser.form.Command1_Click(piece);
            chooser.form.Image1_Click(marker);
            ways.push_back(wayMoved(from, chooser.form.position().pieces[piece]));
        }
    } else if (!(probe.form.position().pieces[piece] == from)) {
        ways.push_back(wayMoved(from, probe.form.position().pieces[piece]));
    }
    std::sort(ways.begin(), ways.end());
    return ways;
}

}  // namespace detail

// Where the two disagree in play, said in words; empty when they agree: the same free cells,
// and for each piece the ways a click on it would take are the ways the position lets it go.
inline std::string whereTheModelsDisagree(const Form1 &form)
{
    if (!form.isPlayMode())
        return {};
    const Position position = form.position();
    std::vector<Cell> gridFree;
    for (int column = 1; column <= kColumns; ++column)
        for (int row = 1; row <= kRows; ++row)
            if (form.Board[column][row] == kEmpty)
                gridFree.push_back({column, row});
    if (gridFree != freeCells(position))
        return "the grid and the position have different free cells";
    for (int piece = 0; piece < kPieceCount; ++piece)
        if (detail::waysAClickTakes(form, piece) != freeDirections(position, piece))
            return "a click on piece " + std::to_string(piece) + " goes other ways than the position lets it";
    return {};
}

}  // namespace trabadillo::testing
