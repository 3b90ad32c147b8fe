// The main window: the game's state, the state held in its controls, and the handlers that
// every event of the window runs. The views only draw it and forward events to it.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/board/game_state.h"
#include "core/board/position.h"
#include "core/controls/event_codes.h"
#include "core/main_window/main_window_controls.h"
#include "core/desktop/desktop.h"
#include "core/desktop/modal_windows.h"
#include "core/saved_game/saved_game_format.h"
#include "core/main_window/window_effects.h"

namespace trabadillo {

class Form1 : public GameState, public MainWindowControls {
public:
    explicit Form1(Desktop desktop);
    Form1(const Form1 &) = delete;
    Form1 &operator=(const Form1 &) = delete;

    // Window and menu handlers.
    void Form_Load();
    void Form_Activate();
    void Form_Unload();
    void MnuExit_Click();
    void MnuAyuda_Click();
    void MnuInfo_Click();
    // A key pressed anywhere in the window, before the focused control sees it; a handler
    // that takes the key sets KeyCode to 0.
    void Form_KeyDown(int &KeyCode, int Shift);

    // Play.
    void Command1_Click(int Index);
    // Space or Enter on the focused piece: the click, but the focus stays on the piece, so that
    // a second press acts on it again rather than on "Solución".
    void clickPieceByKeys(int Index);
    // A key that reaches a piece with the focus after the window's own handler; in edit mode
    // Ctrl and an arrow place it one cell that way, the context-menu key or Shift+F10 send it
    // behind the others, as the right button does.
    void Command1_KeyDown(int Index, int &KeyCode, int Shift);
    // Those keys by name, for switch access and voice control, which ask a piece for them:
    // none in play mode.
    struct PieceKey {
        std::string name;  // "Mover a la izquierda"
        int KeyCode;
        int Shift;
    };
    std::vector<PieceKey> pieceKeys() const;
    void Image1_Click(int Index);

    // The solution viewer.
    void Command2_Click();
    void HScroll1_Change();
    // The scrollbar's value and range, set as the toolkit sets them: a change of the value
    // runs HScroll1_Change at once, nested in the code that made it.
    void setHScroll1Value(int value);
    void setHScroll1Min(int min);
    void setHScroll1Max(int max);

    // Edit mode and placing pieces by dragging them; positions are twips within the control.
    void MnuPrepara_Click();
    void Command1_MouseDown(int Index, int Button, int Shift, double X, double Y);
    void Command1_StartDrag(int Index);
    void Command1_DragOver(int Index, double X, double Y);
    void Command1_DragDrop(int Index, double X, double Y);
    void FondoBot_DragDrop(double X, double Y);

    // The saved game.
    void MnuSave_Click();
    void MnuLoad_Click();
    void MnuRestart_Click();

    // The procedures the handlers share; they talk through the state variables.
    // A piece that would mark a cell beyond the grid ends the rebuild, the cells marked before
    // it staying.
    void RebuildBoard();
    void LocatePiece();
    void AddCandidate();
    void SetDirection(int code);
    void ApplySolutionStep();
    void PlaceDraggedPiece();
    void BuildSolution();
    // Back to play mode, without the overlap test of leaving edit mode by its menu entry.
    void ReturnToPlayMode();

    // The pieces' positions and the counter, as saving writes them.
    SavedPosition savedPosition() const;
    // The cells the pieces stand on.
    Position position() const;

    bool isPlayMode() const { return MnuPrepara.Caption == kPlayModeCaption; }

    // While a message box or the about window of the game is open, the main window takes no
    // event: its handlers wait for the player's answer.
    bool isModalWindowOpen() const { return m_modalWindows.isOpen(); }

    // What the handlers since the last call left for the window to do, handed over once.
    WindowEffects takeWindowEffects() { return std::exchange(m_effects, {}); }

private:
    void setCommand2Focus();
    void say(News news) { m_effects.news = news; }
    // The marker on the cell that the pending piece would move into that way, or -1.
    int markerInDirection(int direction) const;
    void hideMarkers();
    // Loading and restarting: the pieces and the counter as given, in play mode, no viewer.
    void resumePlayAt(const std::array<Int16, kPieceCount> &left, const std::array<Int16, kPieceCount> &top,
                      Int16 steps);
    void putPiecesAt(const std::array<Int16, kPieceCount> &left, const std::array<Int16, kPieceCount> &top);
    void showSteps();

    ModalWindows m_modalWindows;  // before m_desktop, which opens its windows through it
    Desktop m_desktop;
    bool m_focusStaysByKeys = false;  // while a key slides a piece: the focus is left where it is
    WindowEffects m_effects;
};

}  // namespace trabadillo
