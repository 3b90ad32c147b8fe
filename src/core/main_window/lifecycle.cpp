// Start-up, activation, closing, exit, the help page and the about window.
#include "core/main_window/form1.h"

namespace trabadillo {

void Form1::Form_Load()
{
    FondoBot.Visible = false;
    DragStarted = 0;
    RebuildBoard();
    Steps = 0;
    showSteps();
    for (int i = 0; i < kPieceCount; ++i) {
        InitLeft[i] = roundToInt16(Command1[i].Left);
        InitTop[i] = roundToInt16(Command1[i].Top);
    }
    hideMarkers();
    HScroll1.Enabled = false;
    BuildSolution();
    m_desktop.about.showAboutModal(Caption);  // the splash: the window appears only after it closes
}

void Form1::Form_Activate() { setCommand2Focus(); }

void Form1::Form_Unload() { m_desktop.program.end(); }

void Form1::MnuExit_Click()
{
    if (m_desktop.messageBoxes.askYesNo(kExitQuestion))
        m_desktop.program.end();
}

void Form1::MnuAyuda_Click()
{
    // The page lies beside the program file, whatever the current directory is.
    m_desktop.shell.execute({m_desktop.program.mainWindowHandle(), "Open", "Instrucciones.htm", "",
                           m_desktop.program.directory(), kShowNormal});
}

void Form1::MnuInfo_Click() { m_desktop.about.showAboutModal(Caption); }

}  // namespace trabadillo
