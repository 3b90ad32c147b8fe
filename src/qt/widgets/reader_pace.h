// A screen reader takes in the game's events in its own time, and one that finds several
// waiting sorts them: a window that opens or closes goes before a sentence or a focus change
// sent just before it. So before a box opens or closes, the game gives a listening reader a
// moment to take in what came first: the news of the last action, or the focus coming back
// from a menu. Nobody waits when no reader listens.
#pragma once

namespace trabadillo {

// Long enough for Orca to take in one sentence, and past the tenth of a second within which it
// drops a second focus change of the same program: the box's own then outdates the menu's.
inline constexpr int kReaderCatchUpMs = 250;

// Lets the reader catch up: the program goes on answering it meanwhile, but takes no input.
void letTheReaderCatchUp();

}  // namespace trabadillo
