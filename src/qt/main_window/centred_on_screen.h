// Centres a window with its frame, title bar and borders included.
#pragma once

#include <QMargins>
#include <QObject>
#include <QRect>

class QWidget;

namespace trabadillo {

// Centres `window`, not yet shown, on `area`, frame included. The frame counts as the window
// manager will draw it: asked for beforehand where the window manager answers (X11), and
// otherwise taken from the window once it has been framed, moments after it shows.
void centreBeforeShowing(QWidget &window, const QRect &area);

// Centres `window` on the free area of its screen and shows it.
void showCentredOnScreen(QWidget &window);

// Moves `window` so that its client area with `frame` around it is centred on `area`.
void centreWithFrame(QWidget &window, QMargins frame, const QRect &area);

// Watches a window about to show for its frame, and centres the window again, once, if the
// frame it gets is not the one it was centred with. A player who moves the window later is
// left alone: the watch ends with the first frame seen, or soon after showing.
class FrameWatch : public QObject {
public:
    FrameWatch(QWidget &window, QMargins assumedFrame, const QRect &area);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget &m_window;
    QMargins m_assumedFrame;
    QRect m_area;
};

}  // namespace trabadillo
