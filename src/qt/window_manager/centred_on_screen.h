// Centres a window with its frame, title bar and borders included.
#pragma once

#include <QRect>

class QWidget;

namespace trabadillo {

// Centres `window`, not yet shown, on `area`, frame included. The frame counts as the window
// manager will draw it: asked for beforehand where the window manager answers (X11), and
// otherwise taken from the window once it has been framed, moments after it shows.
void centreBeforeShowing(QWidget &window, const QRect &area);

// Centres `window` on the free area of the primary screen and shows it.
void showCentredOnScreen(QWidget &window);

}  // namespace trabadillo
