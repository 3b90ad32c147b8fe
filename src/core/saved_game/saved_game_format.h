// The saved-game text: eleven lines ended by CR LF, "Left,Top" of pieces 0 to 9 in twips,
// then the step counter. Formatting and reading are pure functions on text; the file itself
// is reached through the SavedGameFile seam.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/board/geometry.h"
#include "core/board/piece_catalogue.h"
#include "core/board/position.h"

namespace trabadillo {

struct SavedPosition {
    std::array<Int16, kPieceCount> left{};
    std::array<Int16, kPieceCount> top{};
    Int16 steps = 0;
    bool operator==(const SavedPosition &) const = default;
};

// More than any good file holds, even with blanks around every number; a larger file is
// refused without being read further.
inline constexpr std::size_t kSavedGameMaxBytes = 4096;

std::string formatSavedGame(const SavedPosition &position);

// The cells a saved game's pieces stand on.
Position positionOf(const SavedPosition &saved);

// The position in `text` when all of it is good: eleven whole lines, each with its line end,
// of 21 numbers of digits alone (blanks around them and LF line ends are accepted too), every
// piece on the grid and wholly inside the board, no cell covered twice, a counter from 0 to
// 32767. Anything else gives nothing.
std::optional<SavedPosition> parseSavedGame(std::string_view text);

}  // namespace trabadillo
