#include "qt/reader/spoken_notice.h"

#include <QAccessibleWidget>
#include <QApplication>
#if TRABADILLO_QT_ANNOUNCES
#include <QAccessibleAnnouncementEvent>
#endif

#include "qt/reader/reader_pace.h"
#include "qt/reader/screen_pixel_extents.h"

namespace trabadillo {

namespace {

// A pixel that paints nothing and lets every click through: it only has to come into view.
void unseen(QWidget *widget)
{
    widget->setAttribute(Qt::WA_TransparentForMouseEvents);
    widget->setFocusPolicy(Qt::NoFocus);
    widget->setGeometry(0, 0, 1, 1);
}

class NoticeWidget : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override {}
};

// One notice of a sentence, with the sentence as a label inside it. The older Orca (Debian 12)
// speaks a notification that comes into view by its name and then its labels, and shows its
// labels alone on a braille display (and keeps them among its notifications, to be read
// again): the notice itself then has no name, and its label carries the sentence.
class NoticePanel : public NoticeWidget {
public:
    explicit NoticePanel(QWidget *parent) : NoticeWidget(parent)
    {
        unseen(this);
        text = new NoticeWidget(this);
        unseen(text);
    }
    QString sentence;
    QWidget *text = nullptr;
};

// Where Qt announces (6.8), a notice only has to be there for Orca's review: the last sentence
// stays in it, on the screen where the reader's flat review finds it and reads it at the
// player's pace (Orca 48 flashes an announcement on braille for a few seconds only). Before,
// two notifications take turns: Orca 43 keeps only the last of the events of one object that
// it finds waiting, and two sentences told at once (an answer's, then a move's) would be one.
#if TRABADILLO_QT_ANNOUNCES
constexpr QAccessible::Role kNoticeRole = QAccessible::Grouping;
constexpr int kPanels = 1;
#else
constexpr QAccessible::Role kNoticeRole = QAccessible::Notification;
constexpr int kPanels = 2;
#endif

class NoticeInterface : public QAccessibleWidget {
public:
    explicit NoticeInterface(QWidget *notice, QAccessible::Role role) : QAccessibleWidget(notice, role) {}
    QString text(QAccessible::Text) const override { return QString(); }
};

class NoticeTextInterface : public QAccessibleWidget {
public:
    explicit NoticeTextInterface(QWidget *text) : QAccessibleWidget(text, QAccessible::StaticText) {}
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? static_cast<NoticePanel *>(widget()->parentWidget())->sentence : QString();
    }
};

QAccessibleInterface *notices(const QString &, QObject *object)
{
    if (auto *notice = qobject_cast<SpokenNotice *>(object))
        return new NoticeInterface(notice, QAccessible::Grouping);
    auto *widget = qobject_cast<QWidget *>(object);
    if (auto *panel = dynamic_cast<NoticePanel *>(widget))
        return new NoticeInterface(panel, kNoticeRole);
    if (widget && dynamic_cast<NoticePanel *>(widget->parentWidget()))
        return new NoticeTextInterface(widget);
    return nullptr;
}

}  // namespace

SpokenNotice::SpokenNotice(QWidget *parent)
    : QWidget(parent)
{
    static const bool factoryInstalled = (installAccessibleFactory(notices), true);
    Q_UNUSED(factoryInstalled);
    unseen(this);
    for (int i = 0; i < kPanels; ++i) {
        auto *panel = new NoticePanel(this);
        if (kPanels > 1)
            panel->hide();  // comes into view with each sentence
        m_panels.push_back(panel);
    }
}

void SpokenNotice::speak(const QString &sentence)
{
    m_sentence = sentence;
    const TellingTheNews news;
    auto *panel = static_cast<NoticePanel *>(m_panels[m_nextPanel]);
    m_nextPanel = (m_nextPanel + 1) % m_panels.size();
    panel->sentence = sentence;
#if TRABADILLO_QT_ANNOUNCES
    // From the control with the focus, where there is one: Orca 48 drops an announcement that
    // comes within a tenth of a second of the last one unless its source has the focus, and a
    // quick player's keys come as fast.
    QWidget *focus = QApplication::focusWidget();
    QAccessibleAnnouncementEvent announcement(focus && focus->window() == window() ? static_cast<QObject *>(focus) : this,
                                              sentence);
    QAccessible::updateAccessibility(&announcement);
    QAccessibleEvent kept(panel->text, QAccessible::NameChanged);  // for the review's next look
    QAccessible::updateAccessibility(&kept);
#else
    // Into view anew for every sentence, the same one twice included.
    panel->hide();
    panel->show();
#endif
    emit spoken(sentence);
}

}  // namespace trabadillo
