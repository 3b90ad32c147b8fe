// What a screen reader is told of the main window, made from its state as it is when asked:
// the sentence for an action's news, and each piece's description.
#pragma once

#include <string>

#include "core/main_window/form1.h"

namespace trabadillo {

// The sentence for `news`: "Ficha 6 a columna 4, fila 3. Pasos: 1".
std::string spokenSentence(const Form1 &form, const News &news);

// What a reader says of piece `Index` after its name: its shape and cells, and in play where
// it can slide, in edit mode what it lies on.
std::string pieceDescription(const Form1 &form, int Index);

}  // namespace trabadillo
