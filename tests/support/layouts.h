// Layouts shared by the tests: the start layout and the end of the built-in solution, as
// positions and as the saved-game files they make, and saved-game files that must be refused.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/saved_game/saved_game_format.h"

namespace trabadillo::testing {

inline const SavedPosition kStartLayout = {{120, 1720, 3320, 120, 1720, 3320, 3320, 120, 1720, 3320},
                                           {120, 120, 120, 920, 920, 920, 1720, 2520, 2520, 2520},
                                           0};

inline const std::string kStartLayoutFile =
    "120,120\r\n1720,120\r\n3320,120\r\n120,920\r\n1720,920\r\n3320,920\r\n3320,1720\r\n"
    "120,2520\r\n1720,2520\r\n3320,2520\r\n0\r\n";

// Where the built-in solution leaves the pieces, with its 172 steps on the counter.
inline const SavedPosition kSolvedLayout = {{120, 120, 1720, 2520, 1720, 1720, 3320, 120, 120, 2520},
                                            {920, 1720, 920, 920, 1720, 120, 2520, 2520, 120, 2520},
                                            172};

// Each piece's (Left, Top) in a layout.
inline std::vector<std::pair<int, int>> positionsOf(const SavedPosition &layout)
{
    std::vector<std::pair<int, int>> positions;
    for (int i = 0; i < kPieceCount; ++i)
        positions.emplace_back(layout.left[i], layout.top[i]);
    return positions;
}

inline const std::string kSolvedFile =
    "120,920\r\n120,1720\r\n1720,920\r\n2520,920\r\n1720,1720\r\n1720,120\r\n3320,2520\r\n"
    "120,2520\r\n120,120\r\n2520,2520\r\n172\r\n";

// The text with its first `from` replaced by `to`.
inline std::string edited(std::string text, const std::string &from, const std::string &to)
{
    text.replace(text.find(from), from.size(), to);
    return text;
}

struct BadSavedGame {
    const char *name;
    std::string text;
};

// Files that reading refuses whole, each with what is wrong with it.
inline std::vector<BadSavedGame> badSavedGames()
{
    const std::string &good = kStartLayoutFile;
    return {
        {"empty", ""},
        {"20 numbers", good.substr(0, good.rfind("0\r\n"))},
        {"a counter over 32767", edited(good, "\r\n0\r\n", "\r\n32768\r\n")},
        {"a position over 32767", edited(good, "3320,2520", "3320,40000")},
        {"a huge number", edited(good, "\r\n0\r\n", "\r\n99999999999999999999\r\n")},
        {"a negative number", edited(good, "\r\n0\r\n", "\r\n-1\r\n")},
        {"a plus sign", edited(good, "\r\n0\r\n", "\r\n+1\r\n")},
        {"off the grid lines", edited(good, "120,120", "121,120")},
        {"left of the board", edited(good, "120,120", "0,120")},
        {"a 2x1 piece at Left 3320", edited(good, "120,120", "3320,120")},
        {"the 1x2 piece in the last row", edited(good, "1720,920", "2520,2520")},
        {"two pieces on one cell", edited(good, "3320,2520", "3320,1720")},
        {"letters", edited(good, "1720,120", "abc,120")},
        {"a number in words", edited(good, "\r\n0\r\n", "\r\ncero\r\n")},
        {"no comma", edited(good, "1720,120", "1720 120")},
        {"three numbers on a line", edited(good, "1720,120", "1720,120,5")},
        {"a decimal point", edited(good, "\r\n0\r\n", "\r\n1.5\r\n")},
        {"an empty line", edited(good, "\r\n0\r\n", "\r\n\r\n0\r\n")},
        {"text after the counter", good + "x"},
        {"no end after the counter", good.substr(0, good.size() - 2)},
        {"a CR alone after the counter", good.substr(0, good.size() - 1)},
        {"the solved game cut to 103 bytes", kSolvedFile.substr(0, 103)},
        {"a lone CR as line end", edited(good, "120,120\r\n", "120,120\r")},
        {"a huge file", good + std::string(1 << 20, ' ')},
        {"a huge file of line ends", good + std::string(100000, '\n')},
    };
}

}  // namespace trabadillo::testing
