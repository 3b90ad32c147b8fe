#include "core/main_window/form1.h"

#include <algorithm>

#include "core/texts/spoken_reports.h"
#include "core/texts/spoken_texts.h"

namespace trabadillo {

Form1::Form1(Desktop desktop)
    : m_modalWindows(desktop.messageBoxes, desktop.about)
    , m_desktop{m_modalWindows, desktop.shell, m_modalWindows, desktop.program, desktop.savedGame}
{
}

void Form1::setCommand2Focus()
{
    if (Command2.Enabled && Command2.Visible && !m_focusStaysByKeys)
        m_effects.focusToCommand2 = true;
}

void Form1::putPiecesAt(const std::array<Int16, kPieceCount> &left, const std::array<Int16, kPieceCount> &top)
{
    for (int i = 0; i < kPieceCount; ++i) {
        Command1[i].Left = left[i];
        Command1[i].Top = top[i];
    }
}

void Form1::hideMarkers()
{
    for (Image &marker : Image1)
        marker.Visible = false;
}

std::vector<int> Form1::piecesUnder(int piece) const
{
    const std::vector<int> &order = ZOrder.backToFront();
    const auto place = [&order](int control) { return std::find(order.begin(), order.end(), control); };
    std::vector<int> under;
    for (int other : overlappingPieces(position(), piece))
        if (place(other) < place(piece))
            under.push_back(other);
    return under;
}

SpokenScene Form1::spokenScene() const
{
    SpokenScene scene{.position = position(), .steps = Steps, .solutionCaption = Command2.Caption};
    if (!isPlayMode())  // in play no piece lies on another
        for (int i = 0; i < kPieceCount; ++i)
            scene.under[i] = piecesUnder(i);
    return scene;
}

std::string Form1::spokenSentence(const News &news) const { return spokenNews(news, spokenScene()); }

std::string Form1::pieceDescription(int Index) const
{
    const CommandButton &piece = Command1[Index];
    return isPlayMode() ? spokenPieceDescription(Index, piece.Left, piece.Top, position())
                        : spokenPieceDescription(Index, piece.Left, piece.Top, piecesUnder(Index));
}

void Form1::showSteps() { Label3.Caption = std::to_string(Steps); }

}  // namespace trabadillo
