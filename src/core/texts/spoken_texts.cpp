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
    return text + "s " + std::to_string(first) + " y " + std::to_string(first + 1);
}

// Where a piece can go, said in this order.
struct DirectionWords {
    int direction;
    const char *words;
};
constexpr DirectionWords kDirectionWords[] = {
    {kUp, "arriba"}, {kDown, "abajo"}, {kLeft, "a la izquierda"}, {kRight, "a la derecha"}};

std::string cellText(const Cell &cell)
{
    return "columna " + std::to_string(cell.column) + ", fila " + std::to_string(cell.row);
}

}  // namespace

std::string spokenPieceName(int piece) { return "Ficha " + std::to_string(piece); }

std::string spokenPieceDescription(int piece, int left, int top)
{
    const PieceKind kind = kindOf(piece);
    const int width = widthInCells(kind);
    const int height = heightInCells(kind);
    return std::string(shapeWord(kind)) + ", " + std::to_string(width) + " por " + std::to_string(height) + "; "
        + lines("columna", cellIndexOf(Int16(left)), width) + ", " + lines("fila", cellIndexOf(Int16(top)), height);
}

std::string spokenPieceDescription(int piece, int left, int top, const Position &position)
{
    const std::vector<int> free = freeDirections(position, piece);
    std::string moves;
    for (const DirectionWords &way : kDirectionWords) {
        if (std::find(free.begin(), free.end(), way.direction) != free.end())
            moves += (moves.empty() ? "puede ir " : " o ") + std::string(way.words);
    }
    return spokenPieceDescription(piece, left, top) + "; " + (moves.empty() ? "no puede moverse" : moves);
}

std::string spokenFreeCells(const Position &position)
{
    std::string text = "Casillas libres";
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

std::string spokenSolutionBarName(const std::string &buttonCaption, int step)
{
    return buttonCaption + ", paso " + std::to_string(step) + " de " + std::to_string(kSolutionSteps);
}

}  // namespace trabadillo
