// The built-in solution: 172 single-cell moves from the start layout to the win, each a piece
// digit and a direction letter ("I" left, "D" right, "B" up, "J" down).
#pragma once

#include <string>

namespace trabadillo {

// The moves written one after another, as the game has always carried them.
std::string solutionText();

// Two characters for solution step `step` (1 to 172) of the text.
std::string solutionMove(const std::string &text, int step);

// The same piece sliding back: "I" and "D" swap, as do "B" and "J".
std::string reverseMove(const std::string &move);

// The direction code (0 left, 1 right, 2 up, 3 down) of a direction letter; -1 for any other.
int directionOfLetter(char letter);

}  // namespace trabadillo
