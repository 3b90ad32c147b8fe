// The game's windows keep the size they are drawn at: never maximised, made full screen or
// resized, whatever a title bar, a window manager or a compositor asks. On Wayland Qt draws
// the title bar itself, and a maximise there made the compositor drop a fixed-size window,
// and the game with it.
#pragma once

#include <QLayout>

class QWidget;

namespace trabadillo {

// Offers no maximise button (a minimise button only on a window of its own, not a box), and
// puts the window back to its size and place if something maximises it or makes it full
// screen anyway; a box's row of buttons asks for the width of its whole title.
// Called before the window first shows.
void keepItsSize(QWidget &window);

// The width a window needs for its whole title beside the title bar's buttons: in Qt's own
// bar (Wayland), in its bold font; in a window manager's, in the largest bold it usually draws.
int widthForTheTitle(const QWidget &window);

// The constraint for the layout of a window that keeps its size: fixed, except on Wayland,
// where the window must be able to take a compositor's maximised size for a moment (see
// keepItsSize) and is put back to its own.
QLayout::SizeConstraint keptSizeConstraint();

}  // namespace trabadillo
