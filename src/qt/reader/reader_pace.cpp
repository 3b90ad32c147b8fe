#include "qt/reader/reader_pace.h"

#include <chrono>
#include <deque>

#include <QAccessible>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
#include <QAccessibleAnnouncementEvent>
#endif

namespace trabadillo {

namespace {

using Clock = std::chrono::steady_clock;
constexpr std::chrono::milliseconds kCatchUp{kReaderCatchUpMs};

void handleUpdate(QAccessibleEvent *event);

// To Qt's own bridge to the accessibility bus, which is reached through the update call once
// this handler is out of the way.
void toTheBridge(QAccessibleEvent *event)
{
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(handleUpdate);
}

// An event kept to be told later: what it was about, by the interface's id (gone when its
// object has gone: the reader is then told nothing of it), and what it carried.
class HeldEvent {
public:
    explicit HeldEvent(QAccessibleEvent *event)
        : m_type(event->type())
    {
        if (QAccessibleInterface *interface = event->accessibleInterface())
            m_id = QAccessible::uniqueId(interface);
        if (m_type == QAccessible::StateChanged)
            m_states = static_cast<QAccessibleStateChangeEvent *>(event)->changedStates();
        else if (m_type == QAccessible::ValueChanged)
            m_value = static_cast<QAccessibleValueChangeEvent *>(event)->value();
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        else if (m_type == QAccessible::Announcement) {
            const auto *announcement = static_cast<QAccessibleAnnouncementEvent *>(event);
            m_message = announcement->message();
            m_politeness = announcement->politeness();
        }
#endif
    }
    // Only these are rebuilt; any other kind that carries more (a text's change, a table's)
    // is never held, as the game's windows send none that a box could outdate.
    static bool canHold(const QAccessibleEvent *event)
    {
        switch (event->type()) {
        case QAccessible::TextCaretMoved:
        case QAccessible::TextSelectionChanged:
        case QAccessible::TextInserted:
        case QAccessible::TextRemoved:
        case QAccessible::TextUpdated:
        case QAccessible::TableModelChanged:
            return false;
        default:
            return event->accessibleInterface() != nullptr;
        }
    }

    bool isFocus() const { return m_type == QAccessible::Focus; }
    // What it was about, while that is still there.
    QObject *object() const
    {
        QAccessibleInterface *about = interface();
        return about ? about->object() : nullptr;
    }

    void tell() const
    {
        QAccessibleInterface *interface = this->interface();
        if (!interface)
            return;
        switch (m_type) {
        case QAccessible::StateChanged: {
            QAccessibleStateChangeEvent event(interface, m_states);
            toTheBridge(&event);
            break;
        }
        case QAccessible::ValueChanged: {
            QAccessibleValueChangeEvent event(interface, m_value);
            toTheBridge(&event);
            break;
        }
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        case QAccessible::Announcement: {
            QAccessibleAnnouncementEvent event(interface, m_message);
            event.setPoliteness(m_politeness);
            toTheBridge(&event);
            break;
        }
#endif
        default: {
            QAccessibleEvent event(interface, m_type);
            toTheBridge(&event);
        }
        }
    }

private:
    QAccessibleInterface *interface() const
    {
        QAccessibleInterface *found = m_id ? QAccessible::accessibleInterface(m_id) : nullptr;
        return found && found->isValid() ? found : nullptr;
    }

    QAccessible::Event m_type;
    QAccessible::Id m_id = 0;
    QAccessible::State m_states;
    QVariant m_value;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QString m_message;
    QAccessible::AnnouncementPoliteness m_politeness = QAccessible::AnnouncementPoliteness::Polite;
#endif
};

// What the reader is told, in order: at once, or, while a hold lasts, kept until it ends.
class ReaderPace : public QObject {
public:
    static ReaderPace *instance()
    {
        static QPointer<ReaderPace> pace;
        if (!pace && qApp) {
            pace = new ReaderPace(qApp);
            QAccessible::installUpdateHandler(handleUpdate);
        }
        return pace;
    }

    bool (*keptBack)(QAccessibleEvent *) = nullptr;
    int tellingNews = 0;

    void pass(QAccessibleEvent *event, bool news)
    {
        if (!QAccessible::isActive()) {
            toTheBridge(event);
            return;
        }
        if (news && (m_newsAfterTheFocus || focusIsInAMenu())) {
            holdTheNewsForTheFocus();
            m_news.emplace_back(event);
            return;
        }
        if (holding() && HeldEvent::canHold(event)) {
            m_held.emplace_back(event);
            return;
        }
        tell(event, news);
        if (event->type() == QAccessible::Focus)
            focusTold(event->object());
    }

    void boxOpens()
    {
        holdFor(kCatchUp - std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - m_lastSpoken));
    }
    // What an answer or a menu's command did is told once the focus is back where the keys go.
    void holdTheNewsForTheFocus()
    {
        if (!m_newsAfterTheFocus)
            m_focusTooLate.start();
        m_newsAfterTheFocus = true;
    }

private:
    explicit ReaderPace(QObject *parent)
        : QObject(parent)
    {
        m_release.setSingleShot(true);
        connect(&m_release, &QTimer::timeout, this, [this] { releaseWhenDue(); });
        // However the focus goes after an answer, its news waits no longer than this.
        m_focusTooLate.setSingleShot(true);
        m_focusTooLate.setInterval(1000);
        connect(&m_focusTooLate, &QTimer::timeout, this, [this] { tellTheNews(); });
    }

    bool holding() const { return !m_held.empty() || Clock::now() < m_holdUntil; }

    static bool isAMenu(const QObject *object) { return qobject_cast<const QMenu *>(object) || qobject_cast<const QMenuBar *>(object); }
    static bool focusIsInAMenu() { return QApplication::activePopupWidget() || isAMenu(QApplication::focusWidget()); }

    // Held news goes once the focus is back on a control of a window that has the keys.
    void focusTold(QObject *object)
    {
        auto *widget = qobject_cast<QWidget *>(object);
        if (m_newsAfterTheFocus && widget && widget->isActiveWindow() && !isAMenu(widget))
            tellTheNews();
    }

    // The news of what an answer or a command did, once the reader has heard where the focus
    // went after the box or the menu: it then stays on the braille display, over the focused
    // control's line, until the next key, and it cuts short what the reader was saying of the
    // focus, so that it is heard whole.
    void tellTheNews()
    {
        m_newsAfterTheFocus = false;
        m_focusTooLate.stop();
        std::deque<HeldEvent> news;
        news.swap(m_news);
        for (const HeldEvent &event : news)
            event.tell();
        if (!news.empty())
            m_lastSpoken = Clock::now();
    }

    void tell(QAccessibleEvent *event, bool news)
    {
        toTheBridge(event);
        if (news || event->type() == QAccessible::Focus)
            m_lastSpoken = Clock::now();
    }

    void holdFor(std::chrono::milliseconds time)
    {
        if (time <= std::chrono::milliseconds::zero())
            return;
        m_holdUntil = std::max(m_holdUntil, Clock::now() + time);
        releaseWhenDue();
    }

    void releaseWhenDue()
    {
        const auto now = Clock::now();
        if (now < m_holdUntil) {
            m_release.start(int(std::chrono::ceil<std::chrono::milliseconds>(m_holdUntil - now).count()));
            return;
        }
        std::deque<HeldEvent> held;
        held.swap(m_held);
        for (const HeldEvent &event : held) {
            event.tell();
            if (event.isFocus())
                focusTold(event.object());
        }
        if (!held.empty())
            m_lastSpoken = Clock::now();
    }

    std::deque<HeldEvent> m_held;
    std::deque<HeldEvent> m_news;  // an answer's, until the focus is back
    Clock::time_point m_holdUntil;
    Clock::time_point m_lastSpoken;
    bool m_newsAfterTheFocus = false;
    QTimer m_release;
    QTimer m_focusTooLate;
};

void handleUpdate(QAccessibleEvent *event)
{
    ReaderPace *pace = ReaderPace::instance();
    if (!pace) {
        toTheBridge(event);  // the application is going
        return;
    }
    if (pace->keptBack && pace->keptBack(event))
        return;
    pace->pass(event, pace->tellingNews > 0);
}

}  // namespace

void tellTheReader(QAccessibleEvent *event)
{
    if (ReaderPace *pace = ReaderPace::instance())
        pace->pass(event, false);
}


void letTheReaderBeToldThrough(bool (*keptBack)(QAccessibleEvent *event))
{
    if (ReaderPace *pace = ReaderPace::instance())
        pace->keptBack = keptBack;
}

TellingTheNews::TellingTheNews()
{
    if (ReaderPace *pace = ReaderPace::instance())
        ++pace->tellingNews;
}

TellingTheNews::~TellingTheNews()
{
    if (ReaderPace *pace = ReaderPace::instance())
        --pace->tellingNews;
}

void aBoxOpens()
{
    if (ReaderPace *pace = ReaderPace::instance())
        pace->boxOpens();
}

void aBoxWasAnswered()
{
    if (ReaderPace *pace = ReaderPace::instance())
        pace->holdTheNewsForTheFocus();
}

}  // namespace trabadillo
