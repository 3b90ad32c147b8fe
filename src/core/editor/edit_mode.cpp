// Play mode and edit mode, told apart by the caption of the "Editar" menu entry.
#include "core/main_window/form1.h"

namespace trabadillo {

void Form1::MnuPrepara_Click()
{
    if (isPlayMode()) {
        MnuPrepara.Caption = kEditModeCaption;
        FondoBot.Visible = true;
        Fondo.Visible = false;
        for (CommandButton &piece : Command1) {
            piece.Caption.clear();
            piece.Drag = DragMode::Automatic;
        }
        MnuSave.Enabled = false;
        // A choice between two destinations would outlive the pieces it was made for.
        hideMarkers();
        say({.kind = News::Kind::EditModeEntered});
        return;
    }

    // Ten pieces that do not overlap leave exactly two of the twenty cells empty; the walls
    // hold 2 and never count.
    RebuildBoard();
    int empty = 0;
    for (int c = 0; c <= kWallColumn; ++c)
        for (int r = 0; r <= kWallRow; ++r)
            empty += Board[c][r] == kEmpty;
    if (empty != 2) {
        m_desktop.messageBoxes.inform(kOverlapNotice);
        return;
    }
    ReturnToPlayMode();
    say({.kind = News::Kind::EditModeLeft, .number = Steps});
}

void Form1::ReturnToPlayMode()
{
    hideMarkers();
    MnuPrepara.Caption = kPlayModeCaption;
    FondoBot.Visible = false;
    Fondo.Visible = true;
    for (int i = 0; i < kPieceCount; ++i) {
        Command1[i].Caption = std::to_string(i);
        Command1[i].Drag = DragMode::Manual;
    }
    MnuSave.Enabled = true;
}

}  // namespace trabadillo
