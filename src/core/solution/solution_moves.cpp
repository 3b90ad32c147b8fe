/*
 * Cuts one move out of the solution text by its step number, and turns a move round for stepping
 * back.
 */
#include "core/solution/solution_moves.h"

#include "core/board/directions.h"

namespace trabadillo {

std::string solutionMove(std::string_view text, int step)
{
    // Steps count from 1, so step 3 reads the characters at 4 and 5.
    return std::string(text.substr(2 * step - 2, 2));
}

std::string reverseMove(const std::string &move)
{
    std::string reversed = move;
    const int direction = directionOfLetter(move.back());
    if (isDirection(direction))
        reversed.back() = kDirections[kDirections[direction].opposite].letter;
    return reversed;
}

}  // namespace trabadillo
