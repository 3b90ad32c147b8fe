// The built-in solution: 172 single-cell moves from the start layout to the win, each a piece
// digit and a direction letter ("I" left, "D" right, "B" up, "J" down).
#pragma once

#include <string>
#include <string_view>

#include "core/board/game_state.h"

namespace trabadillo {

// The moves written one after another, and a blank that is never read.
inline constexpr std::string_view kSolutionText =
    "6I9B8D4J5I2J1D5I5B2I2I1J5D5D2B2D4B4B6I6J9I9I1J2J2D4D9B9B6B6B1I8I2"
    "J2J5J5J4D9D9J0D0D3B1I1I5I5I2B2I4J4J9D9B6D6D0J9I9I6B6I4B4B2D2J5"
    "D5D0J6J6I4I5B5B2B2B0D8D6J6J9J9J4I2I2B0B8B6D6D7D7D1J9I9I8I8I6B7"
    "D1D9J8I6I6I7B1D1D6J6I8D9B6I1I1I7J0J2J2D4D3D9B9B6B6B1I8I0I7I2J2"
    "J5J5J4D3D6D6B8B0I0I3J6D6D9D9D8B0B1B7I7I2I2I5J5I4J4J6D9D6J9D3B5"
    "B5I4I6J6J9J9J3D5B5B2B2B4I9I9J3J ";
static_assert(kSolutionText.size() == 2 * kSolutionSteps + 1);

// Two characters for solution step `step` (1 to 172) of the text.
std::string solutionMove(std::string_view text, int step);

// The same piece sliding back: "I" and "D" swap, as do "B" and "J".
std::string reverseMove(const std::string &move);

}  // namespace trabadillo
