// The four directions a piece slides in. Their codes (0 left, 1 right, 2 up, 3 down) are the
// order in which a click tries them, and the solution writes each as a letter.
#pragma once

#include <array>

#include "core/board/piece_catalogue.h"

namespace trabadillo {

enum DirectionCode : int { kLeft = 0, kRight = 1, kUp = 2, kDown = 3 };

struct DirectionDesign {
    CellOffset step;        // one cell that way: the change of column and of row
    char letter;            // how the solution's moves write it
    DirectionCode opposite;
};

inline constexpr std::array<DirectionDesign, 4> kDirections = {{
    {{-1, 0}, 'I', kRight},
    {{1, 0}, 'D', kLeft},
    {{0, -1}, 'B', kDown},
    {{0, 1}, 'J', kUp},
}};

constexpr bool isDirection(int code) { return code >= 0 && code < int(kDirections.size()); }

// The code of a direction letter; -1 for any other character.
int directionOfLetter(char letter);

// The cells a piece would newly cover after one step in `direction`, relative to its
// top-left cell: its own cells moved that way, less those it covers already.
CellList probeCells(PieceKind kind, int direction);

}  // namespace trabadillo
