// A piece's button as a screen reader knows it. Its name is short ("Ficha 6"); what it is and
// where ("pequeña, 1 por 1; columna 5, fila 3; puede ir a la izquierda") is its description, and
// a move changes the description without telling the reader: a changed description of the
// focused control is spoken, before the move's own news that already says it.
//
// Debian 12's Orca shows a button's label and name on braille but never its description: there
// the description is also put in a caption, a hidden label that names the button, so that a
// player reading braille gets what a listening one hears. Debian 13's Orca shows descriptions,
// and would show the caption and the name twice over; but it keeps a description it has read
// until the focus comes to the button anew: when the focused button's description changes, it
// is reminded that the focus is there, which it takes quietly, as the focus has not moved.
#pragma once

#include <QString>
#include <QtGlobal>

#define TRABADILLO_CAPTIONED_BUTTONS (QT_VERSION < QT_VERSION_CHECK(6, 8, 0))

class QPushButton;

namespace trabadillo {

// At every drawing of `button`, and once before anything asks for its accessibility (setting
// its accessible name does): what a reader knows of a button is made when first asked for.
// `place` is where it stands, of `places` (its value to a reader; none when `places` is 0): a
// new place of the focused button has a reader draw its braille line anew, with what the
// button says now, before the news of the move comes and goes.
void describe(QPushButton *button, const QString &description, int place = 0, int places = 0);

}  // namespace trabadillo
