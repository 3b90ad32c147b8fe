/*
 * Holds the fixed table of pieces and derives each kind's size and covered cells from the kind
 * alone.
 */
#include "core/board/piece_catalogue.h"

namespace trabadillo {

// The shapes cover 18 of the 20 cells, so without overlaps two stay empty, at the start (4,2) and
// (4,3); the two-marker choice in play relies on that.
const std::array<PieceDesign, kPieceCount> kPieceCatalogue = {{
    {PieceKind::Wide2x1, 1, 1, 0x00FF00FF},    // magenta
    {PieceKind::Wide2x1, 3, 1, 0x00FF0000},    // blue
    {PieceKind::Small1x1, 5, 1, 0x00FFFF00},   // cyan
    {PieceKind::Square2x2, 1, 2, 0x0000FF00},  // green
    {PieceKind::Tall1x2, 3, 2, 0x0000FFFF},    // yellow
    {PieceKind::Small1x1, 5, 2, 0x000080FF},   // orange
    {PieceKind::Small1x1, 5, 3, 0x000000FF},   // red
    {PieceKind::Wide2x1, 1, 4, 0x00C0C0C0},    // silver
    {PieceKind::Wide2x1, 3, 4, 0x00800080},    // purple
    {PieceKind::Small1x1, 5, 4, 0x00C0C000},   // teal
}};

// An index outside the table throws std::out_of_range, as at() checks it.
PieceKind kindOf(int piece) { return kPieceCatalogue.at(piece).kind; }

int widthInCells(PieceKind kind)
{
    return kind == PieceKind::Wide2x1 || kind == PieceKind::Square2x2 ? 2 : 1;
}

int heightInCells(PieceKind kind)
{
    return kind == PieceKind::Tall1x2 || kind == PieceKind::Square2x2 ? 2 : 1;
}

CellList coveredCells(PieceKind kind)
{
    CellList cells;
    for (int dr = 0; dr < heightInCells(kind); ++dr)
        for (int dc = 0; dc < widthInCells(kind); ++dc)
            cells.add({dc, dr});
    return cells;
}

}  // namespace trabadillo
