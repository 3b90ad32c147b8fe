// What the game tells a screen reader right after an action, in Spanish: the move a click or
// a step of the solution made, the choice of two destinations, a placement in edit mode, the
// count after a load. Nothing of it is shown on the screen.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/board/position.h"
#include "core/texts/announcement.h"

namespace trabadillo {

// The game as an action left it, as much of it as the sentences tell.
struct SpokenScene {
    Position position;
    std::array<std::vector<int>, kPieceCount> under{};  // in edit mode, the pieces each one lies on
    int steps = 0;
    std::string solutionCaption{};  // the solution's button, which names the viewer
};

// "Ficha 5 a columna 4, fila 2. Pasos: 1": where the piece now stands, and the count.
std::string spokenMove(int piece, const Position &after, int steps);

// "Ficha 6: arriba, a columna 5, fila 2, o a la izquierda, a columna 4, fila 3. Elige con una
// flecha."
std::string spokenChoice(int piece, const Position &position);

// "Ficha 0 no puede moverse."
std::string spokenCannotMove(int piece);

// "Paso 3 de 172: Ficha 5 a la izquierda", the way the piece went on the board, back or forth.
std::string spokenSolutionStep(int step, int piece, int direction);

// The viewer's start: "Solución: las fichas vuelven a la salida. Pasos: 0".
std::string spokenSolutionStart(const std::string &buttonCaption, int steps);

std::string spokenEditModeEntered();
std::string spokenEditModeLeft(int steps);

// A piece put down in edit mode: "Ficha 5 a columna 4, fila 2, sobre la ficha 6"; one that
// would have left the board: "Ficha 5 no sale del tablero."
std::string spokenPlacement(int piece, const SpokenScene &scene);
std::string spokenPlacementRefused(int piece);
std::string spokenSentBehind(int piece);  // "Ficha 5 detrás de las demás."

std::string spokenSaved();
std::string spokenLoaded(int steps);
std::string spokenRestarted(int steps);

// The whole position at once: the count, the free cells, then every piece by shape with its
// cells and, in edit mode, what it lies on. "Pasos: 0. Casillas libres: columna 4, fila 2;
// columna 4, fila 3. Grande: ficha 3, columnas 2 y 3, filas 3 y 4. Anchas: ficha 0, ..."
std::string spokenWholePosition(const SpokenScene &scene);

// The sentence of `news`, in the scene the action left. Empty for no news.
std::string spokenNews(const News &news, const SpokenScene &scene);

}  // namespace trabadillo
