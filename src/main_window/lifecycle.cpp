// Start-up, activation, closing, exit, the help page and the about window.
#include "main_window/form1.h"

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
    Image1[0].Visible = false;
    Image1[1].Visible = false;
    HScroll1.Enabled = false;
    BuildSolution();
    m_seams.about.showAboutModal();  // the splash: the window appears only after it closes
}

void Form1::Form_Activate() { setCommand2Focus(); }

void Form1::Form_Unload() { m_seams.program.end(); }

void Form1::MnuExit_Click()
{
    if (m_seams.messageBoxes.askYesNo("Quieres salir?"))
        m_seams.program.end();
}

void Form1::MnuAyuda_Click()
{
    // The page lies beside the program file, whatever the current directory is.
    m_seams.shell.execute({m_seams.program.mainWindowHandle(), "Open", "Instrucciones.htm", "",
                           m_seams.program.directory(), kShowNormal});
}

void Form1::MnuInfo_Click() { m_seams.about.showAboutModal(); }

}  // namespace trabadillo
