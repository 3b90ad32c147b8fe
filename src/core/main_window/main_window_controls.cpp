#include "core/main_window/main_window_controls.h"

#include <utility>

#include "core/board/geometry.h"

namespace trabadillo {

namespace {

Placement at(int left, int top, int width, int height) { return {left, top, width, height}; }

}  // namespace

MainWindowControls::MainWindowControls(std::function<void()> scrollChangeHandler)
    : HScroll1(std::move(scrollChangeHandler))
{
    for (int i = 0; i < kPieceCount; ++i) {
        const PieceDesign &design = kPieceCatalogue[i];
        CommandButton &piece = Command1[i];
        static_cast<Placement &>(piece) =
            at(cellLeft(design.startColumn), cellTop(design.startRow),
               widthInCells(design.kind) * kCellSize, heightInCells(design.kind) * kCellSize);
        piece.Caption = std::to_string(i);
        piece.BackColor = design.backColor;
    }

    static_cast<Placement &>(Command2) = at(1080, 3600, 975, 375);
    Command2.Caption = "Solución";

    static_cast<Placement &>(FondoBot) = at(70, 70, 4080, 3270);
    FondoBot.BackColor = 0x00000000;

    static_cast<Placement &>(HScroll1) = at(2160, 3600, 1935, 375);
    static_cast<Placement &>(Fondo) = at(70, 70, 4080, 3270);

    for (Image &marker : Image1)
        static_cast<Placement &>(marker) = at(0, 0, 795, 795);

    static_cast<Placement &>(Label3) = at(120, 3600, 855, 375);
    Label3.Caption = "Label3";
    static_cast<Placement &>(Label2) = at(240, 3360, 495, 255);
    Label2.Caption = "Pasos";
}

}  // namespace trabadillo
