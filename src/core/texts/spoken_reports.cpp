#include "core/texts/spoken_reports.h"

#include <algorithm>

#include "core/board/directions.h"
#include "core/board/game_state.h"
#include "core/texts/game_texts.h"
#include "core/texts/spoken_texts.h"

namespace trabadillo {

namespace {

std::string stepsText(int steps) { return spokenCounterName(kStepsCaption, std::to_string(steps)); }

// "la ficha 6", "las fichas 1, 6 y 9".
std::string piecesText(const std::vector<int> &pieces)
{
    std::string text = pieces.size() == 1 ? "la ficha " : "las fichas ";
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (i > 0)
            text += i + 1 == pieces.size() ? " y " : ", ";
        text += std::to_string(pieces[i]);
    }
    return text;
}

}  // namespace

std::string spokenMove(int piece, const Position &after, int steps)
{
    return spokenPieceName(piece) + " a " + spokenPlace(piece, after.pieces[piece]) + ". " + stepsText(steps);
}

std::string spokenChoice(int piece, const Position &position)
{
    std::string text = spokenPieceName(piece) + ":";
    const char *separator = " ";
    const std::vector<int> free = freeDirections(position, piece);
    for (int direction : kSpokenDirectionOrder) {
        if (std::find(free.begin(), free.end(), direction) == free.end())
            continue;
        text += separator + spokenDirection(direction) + ", a "
            + spokenPlace(piece, afterMove(position, piece, direction).pieces[piece]);
        separator = ", o ";
    }
    return text + ". Elige con una flecha.";
}

std::string spokenCannotMove(int piece) { return spokenPieceName(piece) + " no puede moverse."; }

std::string spokenSolutionStep(int step, int piece, int direction)
{
    return "Paso " + std::to_string(step) + " de " + std::to_string(kSolutionSteps) + ": " + spokenPieceName(piece)
        + " " + spokenDirection(direction);
}

std::string spokenSolutionStart(const std::string &buttonCaption, int steps)
{
    return buttonCaption + ": las fichas vuelven a la salida. " + stepsText(steps);
}

std::string spokenEditModeEntered()
{
    return "Editando. Control y una flecha mueven la ficha; Mayúsculas y F10 la ponen detrás de las demás.";
}

std::string spokenEditModeLeft(int steps) { return "Fin de la edición. " + stepsText(steps); }

std::string spokenPlacement(int piece, const Position &position)
{
    const std::vector<int> under = overlappingPieces(position, piece);
    return spokenPieceName(piece) + " a " + spokenPlace(piece, position.pieces[piece])
        + (under.empty() ? "" : ", sobre " + piecesText(under));
}

std::string spokenPlacementRefused(int piece) { return spokenPieceName(piece) + " no sale del tablero."; }

std::string spokenSentBehind(int piece) { return spokenPieceName(piece) + " detrás de las demás."; }

std::string spokenSaved() { return "Partida guardada."; }

std::string spokenLoaded(int steps) { return "Partida cargada. " + stepsText(steps); }

std::string spokenRestarted(int steps) { return "Partida reiniciada. " + stepsText(steps); }

std::string spokenNews(const News &news, const Position &position, const std::string &solutionCaption)
{
    switch (news.kind) {
    case News::Kind::None: return {};
    case News::Kind::Move: return spokenMove(news.piece, position, news.number);
    case News::Kind::Choice: return spokenChoice(news.piece, position);
    case News::Kind::CannotMove: return spokenCannotMove(news.piece);
    case News::Kind::SolutionStep: return spokenSolutionStep(news.number, news.piece, news.direction);
    case News::Kind::SolutionStart: return spokenSolutionStart(solutionCaption, news.number);
    case News::Kind::EditModeEntered: return spokenEditModeEntered();
    case News::Kind::EditModeLeft: return spokenEditModeLeft(news.number);
    case News::Kind::Placement: return spokenPlacement(news.piece, position);
    case News::Kind::PlacementRefused: return spokenPlacementRefused(news.piece);
    case News::Kind::SentBehind: return spokenSentBehind(news.piece);
    case News::Kind::Saved: return spokenSaved();
    case News::Kind::Loaded: return spokenLoaded(news.number);
    case News::Kind::Restarted: return spokenRestarted(news.number);
    }
    return {};
}

}  // namespace trabadillo
