// Which control a point on the screen falls on, as a magnifier, Orca's mouse review or voice
// control's pointer asks: the one the mouse would reach there. Qt answers with the first child
// whose place holds the point, in the order the children were made, so the board's background,
// made first, hid every piece drawn over it.
#pragma once

#include <QPoint>

class QAccessibleInterface;
class QWidget;

namespace trabadillo {

// The accessible child of `container` that a click at `qtPoint` (on the screen, in Qt's pixels)
// would reach, what lies over it first, through what lets clicks through; none if it falls on
// no child of it.
QAccessibleInterface *controlAt(const QWidget *container, QPoint qtPoint);

// Before the first window: plain containers of controls answer a point with controlAt().
void findControlsWhereTheyAreDrawn();

}  // namespace trabadillo
