/*
 * Gives the form's other handlers their shared helpers. A wish to focus Command2 is kept as a
 * flag, raised only while that button is enabled and visible, and cleared by the call that reads
 * it.
 */
#include "main_window/form1.h"

namespace trabadillo {

Form1::Form1(Seams seams)
    : MainWindowControls([this] { HScroll1_Change(); })
    , m_seams(seams)
{
}

bool Form1::takeCommand2FocusRequest()
{
    const bool requested = m_command2FocusRequested;
    m_command2FocusRequested = false;
    return requested;
}

void Form1::setCommand2Focus()
{
    if (Command2.Enabled && Command2.Visible)
        m_command2FocusRequested = true;
}

// Only moves the buttons; Command2_Click calls RebuildBoard after it.
void Form1::putPiecesAt(const std::array<Int16, kPieceCount> &left, const std::array<Int16, kPieceCount> &top)
{
    for (int i = 0; i < kPieceCount; ++i) {
        Command1[i].Left = left[i];
        Command1[i].Top = top[i];
    }
}

void Form1::showSteps() { Label3.Caption = std::to_string(Steps); }

}  // namespace trabadillo
