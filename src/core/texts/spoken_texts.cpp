#include "core/texts/spoken_texts.h"

#include <algorithm>

#include "core/board/directions.h"
#include "core/board/game_state.h"
#include "core/board/geometry.h"

namespace trabadillo {

namespace {

const char *shapeWord(PieceKind kind)
{
    switch (kind) {
    case PieceKind::Wide2x1: return "ancha";
    case PieceKind::Square2x2: return "grande";
    case PieceKind::Tall1x2: return "alta";
    case PieceKind::Small1x1: return "pequeña";
    }
    return "";
}

// "columna 5" for one, "columnas 1 y 2" for two.
std::string lines(const char *word, int first, int count)
{
    std::string text = word;
    if (count == 1)
        return text + " " + std::to_string(first);
    // Any count but 1 is told as two neighbouring lines: first 3 gives "columnas 3 y 4".
    return text + "s " + std::to_string(first) + " y " + std::to_string(first + 1);
}

std::string withoutTrailingSpaces(std::string text)
{
    // The backward search stops at the last character that is not a blank, and base() points just
    // past it, so only the tail goes. A text of blanks alone becomes empty.
    text.erase(std::find_if(text.rbegin(), text.rend(), [](char c) { return c != ' '; }).base(), text.end());
    return text;
}

std::string cellText(const Cell &cell)
{
    return "columna " + std::to_string(cell.column) + ", fila " + std::to_string(cell.row);
}

}  // namespace

std::string spokenPieceName(int piece) { return "Ficha " + std::to_string(piece); }

std::string spokenPieces(const std::vector<int> &pieces)
{
    // Callers check for an empty list first, as it would leave a bare "las fichas ".
    std::string text = pieces.size() == 1 ? "la ficha " : "las fichas ";
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        // For 1, 6 and 9 this puts ", " before the 6 and " y " before the 9; with two pieces only
        // " y " is used.
        if (i > 0)
            text += i + 1 == pieces.size() ? " y " : ", ";
        text += std::to_string(pieces[i]);
    }
    return text;
}

std::string spokenPlace(int piece, const Cell &at)
{
    const PieceKind kind = kindOf(piece);
    return lines("columna", at.column, widthInCells(kind)) + ", " + lines("fila", at.row, heightInCells(kind));
}

std::string spokenMoveAction(int direction) { return "Mover " + spokenDirection(direction); }

std::string spokenDirection(int direction)
{
    switch (direction) {
    case kUp: return "arriba";
    case kDown: return "abajo";
    case kLeft: return "a la izquierda";
    case kRight: return "a la derecha";
    default: return "";
    }
}

std::string spokenPieceDescription(int piece, int left, int top)
{
    const PieceKind kind = kindOf(piece);
    // The twips are narrowed to Int16 before the cell is worked out, so they must fit that type.
    return std::string(shapeWord(kind)) + ", " + std::to_string(widthInCells(kind)) + " por "
        + std::to_string(heightInCells(kind)) + "; "
        + spokenPlace(piece, {cellIndexOf(Int16(left)), cellIndexOf(Int16(top))});
}

std::string spokenPieceDescription(int piece, int left, int top, const Position &position)
{
    const std::vector<int> free = freeDirections(position, piece);
    std::string moves;
    for (int direction : kSpokenDirectionOrder) {
        // An empty `moves` marks the first way found: up, down and left give "puede ir arriba o
        // abajo o a la izquierda". Still empty after the loop, it means the piece is stuck.
        if (std::find(free.begin(), free.end(), direction) != free.end())
            moves += (moves.empty() ? "puede ir " : " o ") + spokenDirection(direction);
    }
    return spokenPieceDescription(piece, left, top) + "; " + (moves.empty() ? "no puede moverse" : moves);
}

std::string spokenPieceDescription(int piece, int left, int top, const std::vector<int> &under)
{
    return spokenPieceDescription(piece, left, top) + (under.empty() ? "" : "; sobre " + spokenPieces(under));
}

std::string spokenFreeCells(const Position &position)
{
    std::string text = "Casillas libres";
    // The colon comes with the first cell, so a board with no free cell gives just "Casillas
    // libres".
    const char *separator = ": ";
    for (const Cell &cell : freeCells(position)) {
        text += separator + cellText(cell);
        separator = "; ";
    }
    return text;
}

std::string spokenMarkerName(int left, int top)
{
    return "Destino: " + cellText({cellIndexOf(Int16(left)), cellIndexOf(Int16(top))});
}

std::string spokenCounterName(const std::string &caption, const std::string &count)
{
    return caption + ": " + count;
}

std::string spokenSolutionBarName(const std::string &buttonCaption)
{
    return buttonCaption + ", " + std::to_string(kSolutionSteps) + " pasos";
}

std::string spokenAboutWindowName(const std::string &title, const std::string &mailCaption, const std::string &mail,
                                  const std::string &webCaption, const std::string &web)
{
    // One caption may end in a blank and the other not; trimming both and adding one blank spaces
    // them alike.
    return title + ". " + withoutTrailingSpaces(mailCaption) + " " + mail + ". " + withoutTrailingSpaces(webCaption)
        + " " + web;
}

}  // namespace trabadillo
