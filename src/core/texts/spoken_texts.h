// What a screen reader says of the game, in Spanish: each piece by its number with its shape,
// the cells it covers and where it can slide, each destination marker by its cell, the free
// cells, the counter and the solution's scrollbar by what they show, and the names of what
// has no text of its own.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/board/directions.h"
#include "core/board/piece_catalogue.h"
#include "core/board/position.h"

namespace trabadillo {

// The black board of edit mode, and the about window's two pictures.
inline const std::string kSpokenBoardName = "Tablero";
inline const std::string kSpokenAboutIconName = "Icono de Trabadillo";
inline const std::string kSpokenAboutLogoName = "Tablero de Trabadillo";

std::string spokenPieceName(int piece);  // "Ficha 3"

// "la ficha 6", "las fichas 1, 6 y 9".
std::string spokenPieces(const std::vector<int> &pieces);

// The cells a piece covers with its top-left corner on `at`: "columnas 1 y 2, filas 2 y 3".
std::string spokenPlace(int piece, const Cell &at);

// Which way a piece slides: "arriba", "a la izquierda"; the ways are always said in this order.
std::string spokenDirection(int direction);
// What switch access and voice control call a piece's keys in edit mode: "Mover arriba".
std::string spokenMoveAction(int direction);
inline const std::string kSpokenSendBehindAction = "Poner detrás de las demás";
// What they call closing the about window, as a click or a key does.
inline const std::string kSpokenCloseAction = "Cerrar";
inline constexpr std::array<int, 4> kSpokenDirectionOrder = {kUp, kDown, kLeft, kRight};

// "grande, 2 por 2; columnas 1 y 2, filas 2 y 3" for a piece whose top-left corner stands at
// (left, top) in twips.
std::string spokenPieceDescription(int piece, int left, int top);
// The same in play, with where the piece can slide now: "...; puede ir arriba o a la
// izquierda", "...; no puede moverse".
std::string spokenPieceDescription(int piece, int left, int top, const Position &position);

// The same in edit mode, with the pieces it lies on: "...; sobre la ficha 4".
std::string spokenPieceDescription(int piece, int left, int top, const std::vector<int> &under);

// The board's empty cells: "Casillas libres: columna 4, fila 2;
// columna 4, fila 3".
std::string spokenFreeCells(const Position &position);

std::string spokenMarkerName(int left, int top);  // "Destino: columna 4, fila 2"

// The step counter under its caption: "Pasos: 12".
std::string spokenCounterName(const std::string &caption, const std::string &count);

// The solution's scrollbar, named after the button that opens it: "Solución, 172 pasos". The
// step shown is its value; a name that changed with it would be read before every step's news.
std::string spokenSolutionBarName(const std::string &buttonCaption);

// The about window, named by its title and its two addresses under their captions, which a
// screen reader would otherwise not read as it opens: "Trabadillo 1.0. Email: tb@example.org.
// Web: example.org".
std::string spokenAboutWindowName(const std::string &title, const std::string &mailCaption, const std::string &mail,
                                  const std::string &webCaption, const std::string &web);

}  // namespace trabadillo
