// Board geometry in twips and the rounding every position goes through.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

namespace trabadillo {

using Int16 = std::int16_t;

inline constexpr int kCellSize = 800;
inline constexpr int kGridOrigin = 120;  // Left and Top of cell (1, 1)
inline constexpr int kColumns = 5;
inline constexpr int kRows = 4;
inline constexpr int kPlayAreaRight = kGridOrigin + kColumns * kCellSize;   // 4120
inline constexpr int kPlayAreaBottom = kGridOrigin + kRows * kCellSize;     // 3320

constexpr int cellLeft(int column) { return kGridOrigin + (column - 1) * kCellSize; }
constexpr int cellTop(int row) { return kGridOrigin + (row - 1) * kCellSize; }

// The column or row whose line a Left or Top lies exactly on (from 1, with no end), or none:
// between two lines, or before the first. What a saved game and a check of the board accept.
constexpr std::optional<int> cellOnLine(int position)
{
    if (position < kGridOrigin || (position - kGridOrigin) % kCellSize != 0)
        return std::nullopt;
    return (position - kGridOrigin) / kCellSize + 1;
}

// Positions and quotients are rounded to the nearest integer with halves going to the even
// one (banker's rounding), which is what nearbyint does in the default rounding mode. The
// game's numbers are 16-bit, so the result saturates rather than wrapping.
inline Int16 roundToInt16(double value)
{
    const double rounded = std::nearbyint(value);
    return static_cast<Int16>(std::clamp(rounded, double(std::numeric_limits<Int16>::min()),
                                         double(std::numeric_limits<Int16>::max())));
}

// The column or row whose line a Left or Top lies on, or nearest to, as a click finds it: the
// subtraction is 16-bit, the division in double precision, and a position exactly between two
// lines goes to the even column or row.
inline Int16 cellIndexOf(Int16 position)
{
    return roundToInt16(static_cast<Int16>(position - kGridOrigin) / double(kCellSize) + 1);
}

}  // namespace trabadillo
