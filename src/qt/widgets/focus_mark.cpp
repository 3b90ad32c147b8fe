#include "qt/widgets/focus_mark.h"

#include <QEvent>
#include <QPainter>

namespace trabadillo {

FocusMark::FocusMark(QWidget *target)
    : QWidget(target->parentWidget())
    , m_target(target)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    target->installEventFilter(this);
    follow();
}

bool FocusMark::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::FocusIn:
    case QEvent::FocusOut:
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::Move:
    case QEvent::Resize:
        follow();
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void FocusMark::follow()
{
    if (!m_target)
        return;
    setGeometry(m_target->geometry());
    setVisible(m_target->isVisible() && m_target->hasFocus());
}

void FocusMark::paintEvent(QPaintEvent *)
{
    // White dots on a black line, just inside the edge: they show on the board's black, on
    // its bevel and on any piece's face.
    QPainter painter(this);
    const QRect frame = rect().adjusted(1, 1, -2, -2);
    painter.setPen(QPen(Qt::black, 1));
    painter.drawRect(frame);
    painter.setPen(QPen(Qt::white, 1, Qt::DotLine));
    painter.drawRect(frame);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

}  // namespace trabadillo
