#include "qt/window_manager/centred_on_screen.h"

#include <algorithm>
#include <chrono>

#include <QEvent>
#include <QGuiApplication>
#include <QMargins>
#include <QObject>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include "qt/window_manager/x11_frame_extents.h"

namespace trabadillo {

namespace {

using namespace std::chrono_literals;

// Long enough for a busy window manager to answer, short enough not to be seen at start-up.
constexpr auto kFrameAnswerPatience = 250ms;
// Window managers frame a window as they map it; a move after this is the player's.
constexpr auto kFrameWatchSpan = 2s;

// The frame to count with: what the window manager reports, or none where its numbers cannot
// be a frame (a side over a quarter of the screen, or more than the screen holds with the
// window inside). Bounded so, the sums below cannot overflow.
QMargins plausibleFrame(QMargins frame, QSize client, const QRect &screen)
{
    const int sideWidth = screen.width() / 4;
    const int sideHeight = screen.height() / 4;
    const bool sides = frame.left() >= 0 && frame.left() <= sideWidth && frame.right() >= 0
        && frame.right() <= sideWidth && frame.top() >= 0 && frame.top() <= sideHeight && frame.bottom() >= 0
        && frame.bottom() <= sideHeight;
    const bool fits = sides && client.width() + frame.left() + frame.right() <= screen.width()
        && client.height() + frame.top() + frame.bottom() <= screen.height();
    return fits ? frame : QMargins();
}

// The free area of the screen the window is on (the primary one before it has one).
QRect freeAreaOf(const QWidget &window)
{
    const QScreen *screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    return screen->availableGeometry();
}

// The free area of the screen that holds the middle of `area`, where the window goes: before
// it shows, a window is taken to be on whichever screen holds its default place.
QRect freeAreaAround(const QRect &area, const QWidget &window)
{
    if (const QScreen *screen = QGuiApplication::screenAt(area.center()))
        return screen->availableGeometry();
    return freeAreaOf(window);
}

// Moves `window` so that its client area with `frame` around it is centred on `area`, and the
// whole of it lies on the screen's free area (the title bar first, where it cannot all fit).
void centreWithFrame(QWidget &window, QMargins frame, const QRect &area)
{
    const QRect free = freeAreaAround(area, window);
    frame = plausibleFrame(frame, window.size(), free);
    QRect framed(QPoint(), window.size().grownBy(frame));
    framed.moveCenter(area.center());
    framed.moveLeft(std::max(free.left(), std::min(framed.left(), free.right() + 1 - framed.width())));
    framed.moveTop(std::max(free.top(), std::min(framed.top(), free.bottom() + 1 - framed.height())));
    // The client area's place, not move()'s frame position: Qt learns of a frame only after
    // the window manager has drawn it.
    window.setGeometry(framed.marginsRemoved(frame));
}

// Watches a window about to show for its frame, and centres the window again, once, if the
// frame it gets is not the one it was centred with. A player who moves the window later is
// left alone: the watch ends with the first frame seen, or soon after showing.
class FrameWatch : public QObject {
public:
    FrameWatch(QWidget &window, QMargins assumedFrame, const QRect &area)
        : QObject(&window)
        , m_window(window)
        , m_assumedFrame(assumedFrame)
        , m_area(area)
    {
        window.winId();  // the native window whose events tell of the frame
        window.windowHandle()->installEventFilter(this);
        QTimer::singleShot(kFrameWatchSpan, this, &QObject::deleteLater);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The window manager frames the window before it maps it, or soon after: the frame
        // is known by the first exposure, or by a move that comes with it. Until the frame is
        // there, Qt may count one from what is not yet the frame (KWin: each side less than
        // nothing, as much as the window is large): only a frame that can be one counts.
        if (watched == m_window.windowHandle()
            && (event->type() == QEvent::Expose || event->type() == QEvent::Move)) {
            const QMargins frame
                = plausibleFrame(m_window.windowHandle()->frameMargins(), m_window.size(), freeAreaOf(m_window));
            if (!frame.isNull()) {
                watched->removeEventFilter(this);
                if (frame != m_assumedFrame)
                    centreWithFrame(m_window, frame, m_area);
                deleteLater();
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget &m_window;
    QMargins m_assumedFrame;
    QRect m_area;
};

}  // namespace

void centreBeforeShowing(QWidget &window, const QRect &area)
{
    // A window without a frame is centred as it is: asked before it shows, a window manager
    // may answer with the frame it gives the others (xfwm4 does, 12 pixels off the centre).
    const bool frameless = window.windowFlags().testFlag(Qt::FramelessWindowHint);
    const QMargins frame
        = frameless ? QMargins() : frameExtentsBeforeShowing(window, kFrameAnswerPatience).value_or(QMargins());
    centreWithFrame(window, frame, area);
    new FrameWatch(window, frame, area);  // owned by the window, and gone once it has looked
}

void showCentredOnScreen(QWidget &window)
{
    // On the primary screen, as the splash before it.
    centreBeforeShowing(window, QGuiApplication::primaryScreen()->availableGeometry());
    window.show();
}

}  // namespace trabadillo
