// When a menu closes, Qt gives the focus back to the control it was opened from and tells a
// screen reader so. A command chosen in the menu that opens a box at once would then have that
// control read whole (a piece: its name, shape, cells and ways) before the box's question. So
// the reader hears of the focus coming back from a menu a moment later, and not at all when a
// box of the game opens meanwhile: it then hears the box alone, and the control once the box
// has gone, as ever.
#pragma once

class QMenuBar;

namespace trabadillo {

// For the menus of `bar`, as they are when called.
void holdTheFocusBackFromMenus(QMenuBar *bar);

// A box is about to open: the focus held, if any, is not told.
void forgetTheFocusBack();

}  // namespace trabadillo
