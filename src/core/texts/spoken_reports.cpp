/*
 * Makes the sentence for what an action did. spokenNews picks a builder by the kind of news and
 * hands it the numbers the news carries, with the scene or its position where the sentence needs
 * more. The builders join phrases from spoken_texts with fixed Spanish words and keep no state.
 * Where a piece stands is read from the scene and not from the news, so the scene must be the one
 * the action left.
 */
#include "core/texts/spoken_reports.h"

#include <algorithm>

#include "core/board/directions.h"
#include "core/board/game_state.h"
#include "core/texts/game_texts.h"
#include "core/texts/spoken_texts.h"

namespace trabadillo {

namespace {

// Ends without a full stop, so a caller that goes on after it, as spokenWholePosition does, adds
// its own.
std::string stepsText(int steps) { return spokenCounterName(kStepsCaption, std::to_string(steps)); }

// The shapes in the order the whole position tells them, each with its word for one piece and
// for several.
struct ShapeGroup {
    PieceKind kind;
    const char *one;
    const char *several;
};
// The whole position walks this table, so a kind without a row here would have its pieces left out
// of the speech.
constexpr std::array<ShapeGroup, 4> kShapeGroups = {{
    {PieceKind::Square2x2, "Grande", "Grandes"},
    {PieceKind::Wide2x1, "Ancha", "Anchas"},
    {PieceKind::Tall1x2, "Alta", "Altas"},
    {PieceKind::Small1x1, "Pequeña", "Pequeñas"},
}};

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
    // Walking the fixed order, and only looking each way up in `free`, keeps the sentence
    // independent of the order freeDirections gives.
    for (int direction : kSpokenDirectionOrder) {
        if (std::find(free.begin(), free.end(), direction) == free.end())
            continue;
        // The piece has not moved yet: each destination is read from the position that the slide
        // would lead to.
        text += separator + spokenDirection(direction) + ", a "
            + spokenPlace(piece, afterMove(position, piece, direction).pieces[piece]);
        separator = ", o ";
    }
    return text + ". Elige con una flecha.";
}

std::string spokenCannotMove(int piece) { return spokenPieceName(piece) + " no puede moverse."; }

std::string spokenSolutionStep(int step, int piece, int direction)
{
    // `step` is the step now shown, not the move replayed. Going back from 3 to 2 replays the
    // third move, "8D", reversed, and says "Paso 2 de 172: Ficha 8 a la izquierda".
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

std::string spokenPlacement(int piece, const SpokenScene &scene)
{
    const std::vector<int> &under = scene.under[piece];
    // The parentheses matter: + binds tighter than ?:, so without them the whole sentence would
    // become the condition.
    return spokenPieceName(piece) + " a " + spokenPlace(piece, scene.position.pieces[piece])
        + (under.empty() ? "" : ", sobre " + spokenPieces(under));
}

std::string spokenPlacementRefused(int piece) { return spokenPieceName(piece) + " no sale del tablero."; }

std::string spokenSentBehind(int piece) { return spokenPieceName(piece) + " detrás de las demás."; }

std::string spokenSaved() { return "Partida guardada."; }

std::string spokenLoaded(int steps) { return "Partida cargada. " + stepsText(steps); }

std::string spokenRestarted(int steps) { return "Partida reiniciada. " + stepsText(steps); }

std::string spokenWholePosition(const SpokenScene &scene)
{
    std::string text = stepsText(scene.steps) + ". " + spokenFreeCells(scene.position) + ".";
    for (const ShapeGroup &group : kShapeGroups) {
        std::vector<int> pieces;
        for (int piece = 0; piece < kPieceCount; ++piece)
            if (kindOf(piece) == group.kind)
                pieces.push_back(piece);
        // The word can only be chosen once the group is gathered, since one piece takes the
        // singular and any other count the plural.
        text += std::string(" ") + (pieces.size() == 1 ? group.one : group.several) + ":";
        // Starts afresh for each group, so "; " stands only between pieces of the same shape.
        const char *separator = " ";
        for (int piece : pieces) {
            // One side of the first + has to be a std::string, because two plain character
            // pointers cannot be added.
            text += separator + std::string("ficha ") + std::to_string(piece) + ", "
                + spokenPlace(piece, scene.position.pieces[piece])
                + (scene.under[piece].empty() ? "" : ", sobre " + spokenPieces(scene.under[piece]));
            separator = "; ";
        }
        text += ".";
    }
    return text;
}

std::string spokenNews(const News &news, const SpokenScene &scene)
{
    const Position &position = scene.position;
    // With no default case, a compiler can warn when a new kind of news has no sentence here.
    switch (news.kind) {
    case News::Kind::None: return {};
    case News::Kind::Move: return spokenMove(news.piece, position, news.number);
    case News::Kind::Choice: return spokenChoice(news.piece, position);
    case News::Kind::CannotMove: return spokenCannotMove(news.piece);
    case News::Kind::SolutionStep: return spokenSolutionStep(news.number, news.piece, news.direction);
    // The news holds only numbers, so the button's caption comes from the scene.
    case News::Kind::SolutionStart: return spokenSolutionStart(scene.solutionCaption, news.number);
    case News::Kind::EditModeEntered: return spokenEditModeEntered();
    case News::Kind::EditModeLeft: return spokenEditModeLeft(news.number);
    case News::Kind::Placement: return spokenPlacement(news.piece, scene);
    case News::Kind::PlacementRefused: return spokenPlacementRefused(news.piece);
    case News::Kind::SentBehind: return spokenSentBehind(news.piece);
    case News::Kind::Saved: return spokenSaved();
    case News::Kind::Loaded: return spokenLoaded(news.number);
    case News::Kind::Restarted: return spokenRestarted(news.number);
    case News::Kind::WholePosition: return spokenWholePosition(scene);
    }
    return {};
}

}  // namespace trabadillo
