#include "qt/window_manager/fixed_size_window.h"

#include <algorithm>

#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace trabadillo {

namespace {

constexpr Qt::WindowStates kLarger = Qt::WindowMaximized | Qt::WindowFullScreen;

// Time for a Wayland compositor or a window manager to answer a window's way back from
// maximised or full screen: they answer at once; what is still wrong after this, the game puts
// right.
constexpr int kCompositorPatience = 300;

// Qt's Wayland title bar: three buttons of 18 pixels, 5 apart, 8 from the right-hand edge,
// and as much again for the icon and the margins on the left.
constexpr int kWaylandTitleBarButtons = 2 * (3 * (18 + 5) + 8);

// A window manager's title bar, in a font of its own: GNOME's (mutter 48) is a bold of 11
// points, centred between two buttons of 24 pixels on the right and room as wide on the left;
// "Trabadillo" is cut there in a box of 188 pixels and whole from 200. Others draw smaller.
constexpr double kWindowManagerTitlePoints = 11;
constexpr int kWindowManagerTitleBarButtons = 2 * (2 * (24 + 6) + 12);

bool onWayland() { return QGuiApplication::platformName() == QLatin1String("wayland"); }

// Puts the window back to the size it first showed at after anything made it larger. On
// Wayland its largest size is lifted once it shows: Qt's own title bar there maximises even
// a fixed-size window, and the compositor then requires the window to take the screen's size
// (Qt 6.4 keeps the fixed size, and the compositor drops the game); it takes it, and at once
// asks back for its own.
class SizeKeeper : public QObject {
public:
    explicit SizeKeeper(QWidget &window) : QObject(&window), m_window(&window) { window.installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != m_window)
            return QObject::eventFilter(watched, event);
        switch (event->type()) {
        case QEvent::Show:
            QTimer::singleShot(0, this, [this] {
                if (!m_window || m_size.isValid())
                    return;
                if (onWayland())
                    m_window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
                m_size = m_window->size();
            });
            break;
        case QEvent::Move:
            if (!(m_window->windowState() & kLarger))
                notePlace();
            break;
        case QEvent::WindowStateChange:
        case QEvent::Resize:
            QTimer::singleShot(0, this, [this] { keepTheSize(); });  // once Qt has handled it
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void keepTheSize()
    {
        if (!m_window || !m_size.isValid())
            return;
        if (!(m_window->windowState() & kLarger)) {
            if (m_window->size() != m_size && !m_awaitingCompositor)
                m_window->resize(m_size);
        } else if (onWayland()) {
            backFromLargerOnWayland();
        } else {
            backFromLargerOnX11();
        }
    }

    // A window manager moves a window it fills the screen with, and may leave it there when
    // the state goes: it goes back where it was before.
    void backFromLargerOnX11()
    {
        const QPoint place = settledPlace();
        m_window->setWindowState(m_window->windowState() & ~kLarger);
        QTimer::singleShot(kCompositorPatience, this, [this, place] {
            if (m_window && !(m_window->windowState() & kLarger) && m_window->geometry().topLeft() != place)
                m_window->setGeometry(QRect(place, m_window->size()));
        });
    }

    // On Wayland the state is only asked for until the compositor's answer has given the
    // window its size, and the window must keep the size the compositor gave it until it has
    // answered the way back too: anything else crosses an answer.
    void backFromLargerOnWayland()
    {
        if (m_window->size() == m_size || m_awaitingCompositor)
            return;
        m_window->setWindowState(m_window->windowState() & ~kLarger);
        m_awaitingCompositor = true;
        QTimer::singleShot(kCompositorPatience, this, [this] {
            m_awaitingCompositor = false;
            keepTheSize();
        });
    }

    // Where the window has been: a place it held for a moment, and the latest one. A window
    // manager's move to fill the screen comes just before or after the state that asks it.
    void notePlace()
    {
        if (m_placeAge.isValid() && m_placeAge.elapsed() >= kCompositorPatience)
            m_settled = m_latest;
        m_latest = m_window->geometry().topLeft();  // the client area's: a frame may come and go
        m_placeAge.start();
    }
    QPoint settledPlace() const
    {
        return m_placeAge.isValid() && m_placeAge.elapsed() >= kCompositorPatience ? m_latest : m_settled;
    }

    QPointer<QWidget> m_window;
    QPoint m_settled;
    QPoint m_latest;
    QElapsedTimer m_placeAge;
    QSize m_size;  // as it first showed
    bool m_awaitingCompositor = false;  // its answer to the way back from a larger state
};

// A box sizes itself to its text and its buttons as it shows: where its whole title needs
// more, its row of buttons asks for it (a window without such a row is left as it is).
void roomForTheTitle(QWidget &box)
{
    auto *buttons = box.findChild<QDialogButtonBox *>();
    const QMargins margins = box.layout() ? box.layout()->contentsMargins() : QMargins();
    if (buttons)
        buttons->setMinimumWidth(std::max(0, widthForTheTitle(box) - margins.left() - margins.right()));
}

}  // namespace

void keepItsSize(QWidget &window)
{
    Qt::WindowFlags flags = window.windowFlags() & ~(Qt::WindowMaximizeButtonHint | Qt::WindowFullscreenButtonHint);
    // With no hint at all Qt offers every button, maximise included: the hints are named.
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (window.windowType() == Qt::Window)
        flags |= Qt::WindowMinimizeButtonHint;
    window.setWindowFlags(flags);
    roomForTheTitle(window);
    new SizeKeeper(window);  // owned by the window
}

int widthForTheTitle(const QWidget &window)
{
    QFont bold = window.font();
    bold.setBold(true);
    if (onWayland())
        return QFontMetrics(bold).horizontalAdvance(window.windowTitle()) + kWaylandTitleBarButtons;
    bold.setPointSizeF(std::max(bold.pointSizeF(), kWindowManagerTitlePoints));
    return QFontMetrics(bold).horizontalAdvance(window.windowTitle()) + kWindowManagerTitleBarButtons;
}

QLayout::SizeConstraint keptSizeConstraint()
{
    return onWayland() ? QLayout::SetMinimumSize : QLayout::SetFixedSize;
}

}  // namespace trabadillo
