#include "qt/main_window/board_focus.h"

#include <algorithm>
#include <utility>

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QTimer>
#include <QWindow>

namespace trabadillo {

namespace {

bool isMessageBox(const QWindow *window)
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::any_of(windows.begin(), windows.end(), [window](QWidget *widget) {
        return widget->windowHandle() == window && qobject_cast<QMessageBox *>(widget);
    });
}

}  // namespace

BoardFocus::BoardFocus(QMainWindow *window, QWidget *board)
    : QObject(window)
    , m_window(window)
    , m_board(board)
{
    connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow *focusWindow) {
        if (focusWindow != m_window->windowHandle())
            m_lastOtherWindowWasOurs = focusWindow != nullptr && !isMessageBox(focusWindow);
    });
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        if (now && m_board->isAncestorOf(now))
            m_lastBoardFocus = now;
    });
}

bool BoardFocus::activatedAfterOurWindow()
{
    // Back from a box that a menu command opened, Qt gives the focus to the menu bar it was
    // chosen on.
    QTimer::singleShot(0, this, &BoardFocus::keepTheFocusUsable);
    return std::exchange(m_lastOtherWindowWasOurs, false);
}

void BoardFocus::afterDrawing()
{
    if (m_lastBoardFocus && (m_lastBoardFocus->isHidden() || !m_lastBoardFocus->isEnabled()))
        QTimer::singleShot(0, this, &BoardFocus::keepTheFocusUsable);  // once the menu bar is done
}

void BoardFocus::keepTheFocusUsable()
{
    QWidget *focus = QApplication::focusWidget();
    QMenuBar *bar = m_window->menuBar();
    const bool stranded = !focus || (focus == bar && !bar->activeAction());
    if (!m_window->isActiveWindow() || QApplication::activePopupWidget() || !stranded || !m_lastBoardFocus)
        return;
    QWidget *next = m_lastBoardFocus;
    do {
        if (m_board->isAncestorOf(next) && !next->isHidden() && next->isEnabled() && (next->focusPolicy() & Qt::TabFocus)) {
            next->setFocus(Qt::TabFocusReason);
            return;
        }
        next = next->nextInFocusChain();
    } while (next != m_lastBoardFocus);
}

}  // namespace trabadillo
