// The fonts the windows ask for by name, each with a fallback of the same size and weight.
#pragma once

#include <QFont>

namespace trabadillo {

QFont pieceFont();          // MS Sans Serif, bold, 13.5 pt: the pieces and the counter
QFont windowDefaultFont();  // MS Sans Serif, 8 pt: every control without a font of its own

}  // namespace trabadillo
