#include "qt/widgets/spoken_notice.h"

#include <QAccessibleWidget>
#if TRABADILLO_QT_ANNOUNCES
#include <QAccessibleAnnouncementEvent>
#endif

namespace trabadillo {

namespace {

// A notification is read by its name, which is the sentence.
class NoticeInterface : public QAccessibleWidget {
public:
    explicit NoticeInterface(SpokenNotice *notice) : QAccessibleWidget(notice, QAccessible::Notification) {}
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? static_cast<SpokenNotice *>(widget())->sentence() : QString();
    }
};

QAccessibleInterface *notices(const QString &, QObject *object)
{
    auto *notice = qobject_cast<SpokenNotice *>(object);
    return notice ? new NoticeInterface(notice) : nullptr;
}

}  // namespace

SpokenNotice::SpokenNotice(QWidget *parent)
    : QWidget(parent)
{
    static const bool factoryInstalled = (QAccessible::installFactory(notices), true);
    Q_UNUSED(factoryInstalled);
    // One pixel that paints nothing and lets every click through: it only has to come into view.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 1, 1);
    hide();
}

void SpokenNotice::speak(const QString &sentence)
{
    m_sentence = sentence;
#if TRABADILLO_QT_ANNOUNCES
    QAccessibleAnnouncementEvent announcement(this, sentence);
    QAccessible::updateAccessibility(&announcement);
#else
    // Into view anew for every sentence, the same one twice included.
    hide();
    show();
#endif
    emit spoken(sentence);
}

}  // namespace trabadillo
