// Play mode and edit mode, told apart by the caption of the "Editar" menu entry.
#include "main_window/form1.h"

namespace trabadillo {

void Form1::ReturnToPlayMode()
{
    Image1[0].Visible = false;
    Image1[1].Visible = false;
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
