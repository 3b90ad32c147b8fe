// Checks several tests make of a game: the empty cells, and what each mode shows.
#pragma once

#include <QtTest>

#include "core/main_window/form1.h"

namespace trabadillo::testing {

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

}  // namespace trabadillo::testing
