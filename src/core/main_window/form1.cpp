#include "core/main_window/form1.h"

namespace trabadillo {

// Both window references in m_desktop point at m_modalWindows, so a box that a handler opens
// through m_desktop is counted.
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

void Form1::showSteps() { Label3.Caption = std::to_string(Steps); }

}  // namespace trabadillo
