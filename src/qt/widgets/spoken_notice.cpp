#include "qt/widgets/spoken_notice.h"

#include <QAccessibleWidget>

namespace trabadillo {

namespace {

// Screen readers speak an object of role notification whenever it comes into view, with its
// name; a change of a name or a description they drop unless it belongs to the focus.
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
    // One pixel that paints nothing and lets every click through: it only has to be showing.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 1, 1);
    hide();
}

void SpokenNotice::speak(const QString &sentence)
{
    // Shown anew for every sentence, the same one twice included.
    hide();
    m_sentence = sentence;
    show();
}

}  // namespace trabadillo
