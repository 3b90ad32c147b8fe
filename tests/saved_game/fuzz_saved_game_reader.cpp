// libFuzzer target for the saved-game reader: it must never crash, and whatever it accepts
// must be a position the game can play, checked here without the reader's own helpers.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/saved_game/saved_game_format.h"

using namespace trabadillo;

namespace {

void require(bool condition)
{
    if (!condition)
        __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    const std::optional<SavedPosition> position = parseSavedGame(text);
    if (!position)
        return 0;

    bool covered[6][5] = {};
    int coveredCount = 0;
    for (int i = 0; i < kPieceCount; ++i) {
        const int left = position->left[i];
        const int top = position->top[i];
        require((left - 120) % 800 == 0 && (top - 120) % 800 == 0);
        const int column = (left - 120) / 800 + 1;
        const int row = (top - 120) / 800 + 1;
        const int width = i == 3 || i == 0 || i == 1 || i == 7 || i == 8 ? 2 : 1;
        const int height = i == 3 || i == 4 ? 2 : 1;
        require(column >= 1 && row >= 1 && column + width - 1 <= 5 && row + height - 1 <= 4);
        for (int c = column; c < column + width; ++c)
            for (int r = row; r < row + height; ++r) {
                require(!covered[c][r]);
                covered[c][r] = true;
                ++coveredCount;
            }
    }
    require(coveredCount == 18);
    require(position->steps >= 0);
    require(parseSavedGame(formatSavedGame(*position)) == position);
    return 0;
}
