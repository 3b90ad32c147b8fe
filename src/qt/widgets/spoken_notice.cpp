#include "qt/widgets/spoken_notice.h"

#include <QAccessibleWidget>
#include <QApplication>
#if TRABADILLO_QT_ANNOUNCES
#include <QAccessibleAnnouncementEvent>
#endif

#include "qt/widgets/reader_pace.h"
#include "qt/widgets/screen_pixel_extents.h"

namespace trabadillo {

namespace {

// The sentence, as a label inside the notice. The older Orca (Debian 12) speaks a notification
// that comes into view by its name and then its labels, and shows its labels alone on a
// braille display (and keeps them among its notifications, to be read again): the notice
// itself then has no name, and its label carries the sentence.
class NoticeText : public QWidget {
public:
    explicit NoticeText(SpokenNotice *notice) : QWidget(notice)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        setGeometry(0, 0, 1, 1);
    }
    SpokenNotice *notice() const { return static_cast<SpokenNotice *>(parentWidget()); }

protected:
    void paintEvent(QPaintEvent *) override {}
};

// Where Qt announces (6.8), the notice only has to be there for Orca's review: the last sentence
// stays in it, on the screen where the reader's flat review finds it and reads it at the
// player's pace (Orca 48 flashes an announcement on braille for a few seconds only).
#if TRABADILLO_QT_ANNOUNCES
constexpr QAccessible::Role kNoticeRole = QAccessible::Grouping;
#else
constexpr QAccessible::Role kNoticeRole = QAccessible::Notification;
#endif

class NoticeInterface : public QAccessibleWidget {
public:
    explicit NoticeInterface(SpokenNotice *notice) : QAccessibleWidget(notice, kNoticeRole) {}
    QString text(QAccessible::Text) const override { return QString(); }
};

class NoticeTextInterface : public QAccessibleWidget {
public:
    explicit NoticeTextInterface(NoticeText *text) : QAccessibleWidget(text, QAccessible::StaticText) {}
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? static_cast<NoticeText *>(widget())->notice()->sentence() : QString();
    }
};

QAccessibleInterface *notices(const QString &, QObject *object)
{
    if (auto *notice = qobject_cast<SpokenNotice *>(object))
        return new NoticeInterface(notice);
    if (auto *text = dynamic_cast<NoticeText *>(object))
        return new NoticeTextInterface(text);
    return nullptr;
}

}  // namespace

SpokenNotice::SpokenNotice(QWidget *parent)
    : QWidget(parent)
{
    static const bool factoryInstalled = (installAccessibleFactory(notices), true);
    Q_UNUSED(factoryInstalled);
    // One pixel that paints nothing and lets every click through: it only has to come into view.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 1, 1);
    m_text = new NoticeText(this);
#if !TRABADILLO_QT_ANNOUNCES
    hide();
#endif
}

void SpokenNotice::speak(const QString &sentence)
{
    m_sentence = sentence;
    const TellingTheNews news;
#if TRABADILLO_QT_ANNOUNCES
    // From the control with the focus, where there is one: Orca 48 drops an announcement that
    // comes within a tenth of a second of the last one unless its source has the focus, and a
    // quick player's keys come as fast.
    QWidget *focus = QApplication::focusWidget();
    QAccessibleAnnouncementEvent announcement(focus && focus->window() == window() ? static_cast<QObject *>(focus) : this,
                                              sentence);
    QAccessible::updateAccessibility(&announcement);
    QAccessibleEvent kept(m_text, QAccessible::NameChanged);  // for the review's next look
    QAccessible::updateAccessibility(&kept);
#else
    // Into view anew for every sentence, the same one twice included.
    hide();
    show();
#endif
    emit spoken(sentence);
}

}  // namespace trabadillo
