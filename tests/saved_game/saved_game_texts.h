// Saved-game texts shared by the tests: the start layout and the end of the built-in solution.
#pragma once

#include <string>

namespace trabadillo::testing {

inline const std::string kStartLayoutFile =
    "120,120\r\n1720,120\r\n3320,120\r\n120,920\r\n1720,920\r\n3320,920\r\n3320,1720\r\n"
    "120,2520\r\n1720,2520\r\n3320,2520\r\n0\r\n";

inline const std::string kSolvedFile =
    "120,920\r\n120,1720\r\n1720,920\r\n2520,920\r\n1720,1720\r\n1720,120\r\n3320,2520\r\n"
    "120,2520\r\n120,120\r\n2520,2520\r\n172\r\n";

// The text with its first `from` replaced by `to`.
inline std::string edited(std::string text, const std::string &from, const std::string &to)
{
    text.replace(text.find(from), from.size(), to);
    return text;
}

}  // namespace trabadillo::testing
