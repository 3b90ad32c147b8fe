/*
 * Builds the ten piece buttons from the catalogue, turning start cells into twips and cell counts
 * into sizes; piece i sits at index i and shows that digit.
 */
#include "core/main_window/main_window_controls.h"

namespace trabadillo {

std::array<CommandButton, kPieceCount> pieceButtons()
{
    std::array<CommandButton, kPieceCount> pieces;
    for (int i = 0; i < kPieceCount; ++i) {
        const PieceDesign &design = kPieceCatalogue[i];
        pieces[i] = {{cellLeft(design.startColumn), cellTop(design.startRow),
                      widthInCells(design.kind) * kCellSize, heightInCells(design.kind) * kCellSize},
                     std::to_string(i), design.backColor};
    }
    return pieces;
}

}  // namespace trabadillo
