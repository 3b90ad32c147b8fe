// A screen reader takes in the game's events in its own time, and one that finds several
// waiting sorts them: a window that opens or closes goes before a sentence or a focus change
// sent just before it. So before a box opens or closes, the game gives a listening reader a
// moment to take in what came first: the news of the last action, or the focus coming back
// from a menu. Nobody waits when no reader listens.
//
// Keys typed meanwhile are kept, in order, and act as they would have with no reader: on the
// box once it is up, on the window once the box has gone.
#pragma once

class QWidget;

namespace trabadillo {

// Long enough for Orca to take in one sentence, and past the tenth of a second within which it
// drops a second focus change of the same program: the box's own then outdates the menu's.
inline constexpr int kReaderCatchUpMs = 250;

// Lets the reader catch up: the program goes on answering it meanwhile, and the keys typed
// are held (see holdKeys()); a mouse click then does nothing.
void letTheReaderCatchUp();

// While a reader listens: from now until as many handOnHeldKeys() as holdKeys(), the keys
// typed are held. Nothing is held with no reader.
void holdKeys();
// One hold fewer; with none left, the keys held go, one at a time, to the box open then, or
// else to `window` (when null: the window active when the holding began) once it is the
// active window again.
void handOnHeldKeys(QWidget *window);

}  // namespace trabadillo
