// Checks and steps several tests make of a game: the empty cells, what each mode shows, and
// a drop on the board's background.
#pragma once

#include <QTest>

#include "core/main_window/form1.h"

namespace trabadillo::testing {

// Runs a helper that checks with QCOMPARE or QVERIFY, which return from the helper only, and
// ends the test too when one of them failed.
#define CHECKED(call)                     \
    do {                                  \
        call;                             \
        if (QTest::currentTestFailed())   \
            return;                       \
    } while (false)

// From the start: piece 5 slides left into the gap, then a click on piece 6 offers it two
// destinations, left (marker 0, column 4, row 3) or up (marker 1, column 5, row 2).
inline void offerSixLeftOrUp(Form1 &form)
{
    form.Command1_Click(5);
    form.Command1_Click(6);
}

inline int emptyPlayCells(const BoardGrid &board)
{
    int count = 0;
    for (int c = 1; c <= kColumns; ++c)
        for (int r = 1; r <= kRows; ++r)
            count += board[c][r] == kEmpty;
    return count;
}

inline void verifyPlayMode(const Form1 &form)
{
    QCOMPARE(form.MnuPrepara.Caption, "Editar");
    QVERIFY(form.isPlayMode());
    QVERIFY(!form.FondoBot.Visible && form.Fondo.Visible);
    QVERIFY(form.MnuSave.Enabled);
    QVERIFY(!form.Image1[0].Visible && !form.Image1[1].Visible);
    for (int i = 0; i < kPieceCount; ++i) {
        QCOMPARE(form.Command1[i].Caption, std::to_string(i));
        QVERIFY(form.Command1[i].Drag == DragMode::Manual);
    }
}

inline void verifyEditMode(const Form1 &form)
{
    QCOMPARE(form.MnuPrepara.Caption, "Editando");
    QVERIFY(!form.isPlayMode());
    QVERIFY(form.FondoBot.Visible && !form.Fondo.Visible);
    QVERIFY(!form.MnuSave.Enabled);
    for (const CommandButton &piece : form.Command1) {
        QCOMPARE(piece.Caption, "");
        QVERIFY(piece.Drag == DragMode::Automatic);
    }
}

// A piece grabbed at (grabX, grabY) inside it and dropped on the background where its
// top-left corner comes to (left, top): the background takes every drop as if the pointer
// stood 100 twips further right and down than the 70 at which it lies.
inline void dropOnBackgroundAt(Form1 &form, int piece, double left, double top, double grabX = 0, double grabY = 0)
{
    constexpr double kBackgroundShift = 100;
    form.Command1_StartDrag(piece);
    form.Command1_DragOver(piece, grabX, grabY);
    form.FondoBot_DragDrop(left + grabX - kBackgroundShift, top + grabY - kBackgroundShift);
}

}  // namespace trabadillo::testing
