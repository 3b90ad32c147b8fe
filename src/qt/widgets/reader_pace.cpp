#include "qt/widgets/reader_pace.h"

#include <deque>
#include <memory>

#include <QAccessible>
#include <QApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace trabadillo {

namespace {

// However the boxes go, keys are never held longer than this: a player's keys stop no more
// than a moment.
constexpr int kLongestHoldMs = 3000;
// How long the keys wait for their window to be active again, as a window manager makes it
// after a box has gone; then they go to it anyway.
constexpr int kActivationWaitMs = 500;
constexpr int kActivationPollMs = 20;

// Catches the keys on their way from the display to a window, before any window or shortcut
// sees them, and hands them on later as a program plays recorded keys back: to the widget with
// the focus, shortcuts first.
class KeyHolder : public QObject {
public:
    static KeyHolder &instance()
    {
        static QPointer<KeyHolder> holder;
        if (!holder)
            holder = new KeyHolder(qApp);
        return *holder;
    }

    void hold()
    {
        if (m_holds++ > 0)
            return;
        m_longest.start(kLongestHoldMs);
        if (!m_installed) {
            qApp->installEventFilter(this);
            m_installed = true;
            m_fallback = QApplication::activeWindow();
        }
    }
    // `window`, when given, is where the keys go when no box is open.
    void release(QWidget *window)
    {
        if (m_holds == 0)
            return;
        if (window)
            m_fallback = window;
        if (--m_holds == 0)
            scheduleDelivery(0);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (m_delivering)
            return false;
        switch (event->type()) {
        case QEvent::ShortcutOverride:
            event->accept();  // no shortcut now: the key itself is held, and its shortcut acts with it
            return true;
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            if (!watched->isWindowType())
                return false;  // on its way from a window to its widget: already let through
            m_keys.emplace_back(static_cast<QKeyEvent *>(event)->clone());
            return true;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
            return watched->isWindowType();
        default:
            return false;
        }
    }

private:
    explicit KeyHolder(QObject *parent)
        : QObject(parent)
    {
        m_longest.setSingleShot(true);
        connect(&m_longest, &QTimer::timeout, this, [this] {
            m_holds = 0;
            scheduleDelivery(0);
        });
    }

    void scheduleDelivery(int afterMs)
    {
        QTimer::singleShot(afterMs, this, [this] { deliverNext(); });
    }

    // One key a turn of the event loop: a key that answers a box ends its wait, and the game
    // may hold the keys again (for the reader, after the answer) before the next one goes.
    void deliverNext()
    {
        if (m_holds > 0)
            return;
        if (m_keys.empty()) {
            stopHolding();
            return;
        }
        QWidget *window = QApplication::activeModalWidget();
        if (!window)
            window = m_fallback;
        if (!window || !window->isVisible()) {
            m_keys.clear();  // the game's windows have gone
            stopHolding();
            return;
        }
        if (!window->isActiveWindow() && m_activationWaits++ < kActivationWaitMs / kActivationPollMs) {
            scheduleDelivery(kActivationPollMs);
            return;
        }
        m_activationWaits = 0;
        QWidget *focus = window->isActiveWindow() ? QApplication::focusWidget() : window->focusWidget();
        QWidget *target = focus ? focus : window;
        const std::unique_ptr<QKeyEvent> key = std::move(m_keys.front());
        m_keys.pop_front();
        m_delivering = true;
        QCoreApplication::sendEvent(target, key.get());
        m_delivering = false;
        scheduleDelivery(0);
    }

    void stopHolding()
    {
        if (m_installed)
            qApp->removeEventFilter(this);
        m_installed = false;
        m_longest.stop();
        m_activationWaits = 0;
    }

    int m_holds = 0;
    bool m_installed = false;
    bool m_delivering = false;
    int m_activationWaits = 0;
    std::deque<std::unique_ptr<QKeyEvent>> m_keys;
    QPointer<QWidget> m_fallback;
    QTimer m_longest;
};

}  // namespace

void holdKeys()
{
    if (QAccessible::isActive())
        KeyHolder::instance().hold();
}

void handOnHeldKeys(QWidget *window)
{
    if (qApp)
        KeyHolder::instance().release(window);
}

void letTheReaderCatchUp()
{
    if (!QAccessible::isActive())
        return;
    holdKeys();
    QEventLoop pause;
    QTimer::singleShot(kReaderCatchUpMs, &pause, &QEventLoop::quit);
    pause.exec();
    handOnHeldKeys(nullptr);
}

}  // namespace trabadillo
