// A piece's button as a screen reader knows it: its description is made when the reader asks
// for it, from the game as it is then, and is never announced as changed. A reader speaks every
// change of the focused control's description, and a move changes the focused piece's: that
// would come before the move's own news, which already says it.
#pragma once

#include <functional>

#include <QString>

class QPushButton;

namespace trabadillo {

// Before the reader first looks at `button`.
void describeWhenAsked(QPushButton *button, std::function<QString()> description);

}  // namespace trabadillo
