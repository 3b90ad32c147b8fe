// A piece's button as a screen reader knows it: its name ("Ficha 6") with what it is and where
// ("pequeña, 1 por 1; columna 5, fila 3; puede ir a la izquierda"), which a move changes without
// a word to the reader: a changed name or description of the focused control is spoken, before
// the move's own news that already says it.
//
// Debian 12's Orca (Qt 6.4) shows a button's label and name on braille and reads a label anew
// each time: there the button keeps its short name and a caption, a hidden label beside it,
// says it all. Debian 13's Orca (Qt 6.8) keeps what it has read of an object, descriptions for a
// few seconds longer still: there the button's own name says it all, each other button is told
// of its new name, which Orca takes quietly, and the focused one is reminded that the focus is
// there, which makes Orca read it anew, and quietly too, as the focus has not moved.
#pragma once

#include <functional>
#include <utility>
#include <vector>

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

// What switch access and voice control may ask of a described `button` by name besides a
// press, each with what it does: a piece's keys in edit mode.
using NamedActions = std::vector<std::pair<QString, std::function<void()>>>;
void offerActions(QPushButton *button, NamedActions actions);

}  // namespace trabadillo
