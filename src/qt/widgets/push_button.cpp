/*
 * Clicks on Return and Enter before QPushButton sees them, and flags the span of a mouse release,
 * within which the base class emits clicked().
 */
#include "qt/widgets/push_button.h"

#include <QKeyEvent>

namespace trabadillo {

PushButton::PushButton(QWidget *parent)
    : QPushButton(parent)
{
    setAutoDefault(false);
}

void PushButton::keyPressEvent(QKeyEvent *event)
{
    // A held key clicks once; its repeats go to the base class.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !event->isAutoRepeat()) {
        event->accept();
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

void PushButton::mouseReleaseEvent(QMouseEvent *event)
{
    m_releasingMouse = true;
    QPushButton::mouseReleaseEvent(event);
    m_releasingMouse = false;
}

}  // namespace trabadillo
