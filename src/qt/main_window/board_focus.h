// Where the keyboard focus goes in the main window, for a player on the keys. It is followed
// on the board; the menu bar, which holds it while a command is chosen by keys, hands it back
// to the board control it came from, even when the command opened a box (once the window is
// active again) or hid or disabled that control: the focus then goes on to the next control
// in the tab order, as it would from a focused control that is hidden.
#pragma once

#include <QObject>
#include <QPointer>

class QMainWindow;
class QWidget;

namespace trabadillo {

class BoardFocus : public QObject {
public:
    // `board` holds the controls whose focus is followed.
    BoardFocus(QMainWindow *window, QWidget *board);

    // At each activation of the window: whether the window active before it was another of the
    // game's own (the splash or the about window), rather than a box of the game, which gives
    // the focus back where it was, or another application. The focus comes back to the board
    // once Qt has placed it.
    bool activatedAfterOurWindow();

    // After every drawing: a board control with the focus that the game hid or disabled passes
    // it on.
    void afterDrawing();

private:
    void keepTheFocusUsable();

    QMainWindow *m_window;
    QWidget *m_board;
    QPointer<QWidget> m_lastBoardFocus;  // the board's control that last had the focus
    // The splash comes first: the window's first activation follows one of ours.
    bool m_lastOtherWindowWasOurs = true;
};

}  // namespace trabadillo
