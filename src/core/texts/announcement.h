// What an action of the player did, kept as a few numbers: the window has the sentence made
// from it, and spoken, when it takes the news.
#pragma once

namespace trabadillo {

struct News {
    enum class Kind {
        None,
        Move,              // piece, number: the count after it
        Choice,            // piece
        CannotMove,        // piece
        SolutionStep,      // piece, direction, number: the step shown
        SolutionStart,     // number: the count
        EditModeEntered,
        EditModeLeft,      // number: the count
        Placement,         // piece
        PlacementRefused,  // piece
        SentBehind,        // piece
        Saved,
        Loaded,            // number: the count
        Restarted,         // number: the count
        WholePosition,     // the count, the free cells and every piece, asked for by a key
    };
    Kind kind = Kind::None;
    int piece = 0;
    int direction = 0;
    int number = 0;
};

}  // namespace trabadillo
