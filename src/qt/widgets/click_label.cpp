#include "qt/widgets/click_label.h"

#include <QAccessibleWidget>
#include <QMouseEvent>

#include "qt/reader/accessibility_calls.h"
#include "qt/reader/screen_pixel_extents.h"

namespace trabadillo {

namespace {

class PressableLabel : public QAccessibleWidget {
public:
    PressableLabel(ClickLabel *label, QAccessible::Role role) : QAccessibleWidget(label, role) {}
    QString text(QAccessible::Text t) const override
    {
        const QString own = QAccessibleWidget::text(t);
        return t == QAccessible::Name && own.isEmpty() ? static_cast<ClickLabel *>(widget())->text() : own;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString &action) override
    {
        if (action != pressAction())
            return;
        actOnceReplied(widget(), [label = static_cast<ClickLabel *>(widget())] {
            if (label->isEnabled() && label->isVisible())
                label->press();
        });
    }
};

QAccessibleInterface *pressableLabels(const QString &, QObject *object)
{
    auto *label = qobject_cast<ClickLabel *>(object);
    // Null leaves a plain text or picture to Qt's own label interface.
    if (!label || label->readAs() == ClickLabel::ReadAs::Text)
        return nullptr;
    return new PressableLabel(label, label->readAs() == ClickLabel::ReadAs::Link ? QAccessible::Link : QAccessible::Button);
}

}  // namespace

ClickLabel::ClickLabel(QWidget *parent)
    : QLabel(parent)
{
    static const bool factoryInstalled = (installAccessibleFactory(pressableLabels), true);
    Q_UNUSED(factoryInstalled);
    setMouseTracking(true);
}

void ClickLabel::mousePressEvent(QMouseEvent *event)
{
    // Pressing another button while the left one is held clears this, so letting the left one go
    // no longer clicks.
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void ClickLabel::mouseReleaseEvent(QMouseEvent *event)
{
    // The release comes here even when the pointer has left the label, hence the test of its
    // position.
    const bool click = m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    event->accept();
    if (click)
        emit clicked();
}

void ClickLabel::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
    emit moved();
}

}  // namespace trabadillo
