// The four directions a piece slides in, by their codes: 0 left, 1 right, 2 up, 3 down.
#pragma once

#include <array>

#include "board/piece_catalogue.h"

namespace trabadillo {

inline constexpr std::array<CellOffset, 4> kDirectionOffsets = {{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}};

inline bool isDirection(int code) { return code >= 0 && code < int(kDirectionOffsets.size()); }

}  // namespace trabadillo
