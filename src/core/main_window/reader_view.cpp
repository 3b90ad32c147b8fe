#include "core/main_window/reader_view.h"

#include <algorithm>
#include <vector>

#include "core/texts/spoken_reports.h"
#include "core/texts/spoken_texts.h"

namespace trabadillo {

namespace {

// The pieces that `piece` covers: those it overlaps that lie behind it.
std::vector<int> piecesUnder(const Form1 &form, int piece)
{
    const std::vector<int> &order = form.ZOrder.backToFront();
    const auto place = [&order](int control) { return std::find(order.begin(), order.end(), control); };
    std::vector<int> under;
    for (int other : overlappingPieces(form.position(), piece))
        if (place(other) < place(piece))
            under.push_back(other);
    return under;
}

SpokenScene spokenScene(const Form1 &form)
{
    SpokenScene scene{.position = form.position(), .steps = form.Steps, .solutionCaption = form.Command2.Caption};
    if (!form.isPlayMode())  // in play no piece lies on another
        for (int i = 0; i < kPieceCount; ++i)
            scene.under[i] = piecesUnder(form, i);
    return scene;
}

}  // namespace

std::string spokenSentence(const Form1 &form, const News &news) { return spokenNews(news, spokenScene(form)); }

std::string pieceDescription(const Form1 &form, int Index)
{
    const CommandButton &piece = form.Command1[Index];
    return form.isPlayMode() ? spokenPieceDescription(Index, piece.Left, piece.Top, form.position())
                             : spokenPieceDescription(Index, piece.Left, piece.Top, piecesUnder(form, Index));
}

}  // namespace trabadillo
