// What a screen reader says of the game, in Spanish: each piece by its number with its shape,
// the cells it covers and where it can slide, each destination marker by its cell, the free
// cells, the counter and the solution's scrollbar by what they show, and the names of what
// has no text of its own.
#pragma once

#include <string>

#include "core/board/piece_catalogue.h"
#include "core/board/position.h"

namespace trabadillo {

// The black board of edit mode, and the about window's two pictures.
inline const std::string kSpokenBoardName = "Tablero";
inline const std::string kSpokenAboutIconName = "Icono de Trabadillo";
inline const std::string kSpokenAboutLogoName = "Tablero de Trabadillo";

std::string spokenPieceName(int piece);  // "Ficha 3"

// "grande, 2 por 2; columnas 1 y 2, filas 2 y 3" for a piece whose top-left corner stands at
// (left, top) in twips.
std::string spokenPieceDescription(int piece, int left, int top);
// The same in play, with where the piece can slide now: "...; puede ir arriba o a la
// izquierda", "...; no puede moverse".
std::string spokenPieceDescription(int piece, int left, int top, const Position &position);

// The board's empty cells, for the window's description: "Casillas libres: columna 4, fila 2;
// columna 4, fila 3".
std::string spokenFreeCells(const Position &position);

std::string spokenMarkerName(int left, int top);  // "Destino: columna 4, fila 2"

// The step counter under its caption: "Pasos: 12".
std::string spokenCounterName(const std::string &caption, const std::string &count);

// The solution's scrollbar, named after the button that opens it: "Solución, paso 3 de 172".
std::string spokenSolutionBarName(const std::string &buttonCaption, int step);

}  // namespace trabadillo
