// The main window on screen: real widgets that draw the game's state and pass every event
// to the handler that belongs to it.
#pragma once

#include <array>
#include <functional>
#include <utility>
#include <vector>

#include <QMainWindow>

#include "core/main_window/form1.h"
#include "qt/main_window/menu_commands.h"
#include "qt/reader/described_button.h"

class QAction;
class QDrag;
class QKeyEvent;
class QLabel;
class QPushButton;
class QScrollBar;

namespace trabadillo {

class BoardBackground;
class BoardFocus;
class BoardDragDrop;
class GraphicalButton;
class ClickLabel;
class FocusMark;
class LitMenuBar;
class SpokenNotice;

class MainWindowView : public QMainWindow {
    Q_OBJECT
public:
    // Drags of the pieces run through `runDrag`: the desktop's drag and drop, unless a test
    // plays the pointer's part.
    explicit MainWindowView(Form1 &form, std::function<void(QDrag &)> runDrag = runDragOnDesktop,
                            QWidget *parent = nullptr);
    static void runDragOnDesktop(QDrag &drag);

    // Draws the whole state of the game onto the widgets; the only place that does.
    void render();

    // Its controls carry the design's names as their object names ("Command1(6)", "Command2",
    // "HScroll1", "FondoBot", "Label3", "Image1(0)", "Fondo"), which an accessibility tool
    // shows as their identifiers and findChild() finds them by.

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    // The parts of the window, made once by the constructor.
    void makeBoard();  // the background, the markers, the board's own button and the pieces
    void makeCounterAndSolution();
    void setTabOrder();
    // Runs one handler of the game and draws what it left. Nothing runs while a modal window
    // of the game is open (an answered box not yet gone too), nor for a control the game holds disabled or hidden: Qt blocks the
    // mouse and keys then, but a screen reader's actions and a bar's value still arrive. The
    // drawing puts back what such a refused event changed. True when the handler ran.
    template <typename Handler> bool handle(Handler handler, bool controlUsable = true);

    // The parts of render(), in its order. A control's enabled and visible states are set last,
    // all together.
    struct Usable {
        QWidget *widget;
        bool enabled;
        bool visible;
    };
    void drawBoard(std::vector<Usable> &usable);
    // A piece's keys in edit mode, to be asked for by name through the accessibility bus.
    NamedActions pieceKeysOf(int piece);
    void drawCounterAndSolution(std::vector<Usable> &usable);
    static void makeUsable(const std::vector<Usable> &usable);
    void drawMenusAndTitle();
    // The focus that the game asked for, then the sentence it has for the screen reader.
    void handOverFocusAndNews();

    Form1 &m_form;
    QWidget *m_client = nullptr;
    BoardBackground *m_fondo = nullptr;
    std::array<ClickLabel *, 2> m_markers{};
    GraphicalButton *m_fondoBot = nullptr;
    std::array<GraphicalButton *, kPieceCount> m_pieces{};
    QLabel *m_label2 = nullptr;
    QLabel *m_label3 = nullptr;
    QPushButton *m_command2 = nullptr;
    QScrollBar *m_hScroll1 = nullptr;
    BoardDragDrop *m_dragDrop = nullptr;
    SpokenNotice *m_notice = nullptr;
    FocusMark *m_boardFocusMark = nullptr;  // the board's, above the pieces
    LitMenuBar *m_litMenuBar = nullptr;
    BoardFocus *m_boardFocus = nullptr;

    std::vector<MenuAction> m_menuActions;
};

}  // namespace trabadillo
