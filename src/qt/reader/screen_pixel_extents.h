// Where the accessibility bus says a control is. Qt's bridge gives each window's and control's
// place and size as Qt lays them out, in Qt's own pixels; a magnifier, a review cursor or a
// pointer sent by voice control asks for the screen's. The two differ when Qt scales an X11
// screen (QT_SCALE_FACTOR, a screen of high density): every place would be at half its real one
// at a scale of 2. Then each control's accessible interface is seen through one that answers in
// the screen's pixels, and reads a place it is asked about back into Qt's.
#pragma once

#include <QAccessible>

namespace trabadillo {

// Once the application is made, before any window: sees every interface through the screen's
// pixels when Qt's and the screen's differ on X11; does nothing otherwise.
void reportExtentsInScreenPixels();

// QAccessible::installFactory for the game's own interfaces, keeping the screen's pixels in
// front of them.
void installAccessibleFactory(QAccessible::InterfaceFactory factory);

}  // namespace trabadillo
