#include "qt/solution/solution_scroll_bar.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionSlider>
#include <QWheelEvent>

#include "core/controls/scroll_bar.h"

namespace trabadillo {

SolutionScrollBar::SolutionScrollBar(QWidget *parent)
    : QScrollBar(Qt::Horizontal, parent)
{
    setTracking(false);
    setSingleStep(ScrollBar::SmallChange);
    setPageStep(ScrollBar::LargeChange);
    setFocusPolicy(Qt::StrongFocus);
    // Its menu ("Scroll here", "Left edge", ...) would only offer jumps the viewer refuses.
    setContextMenuPolicy(Qt::PreventContextMenu);
}

// Right, Down and Page Down step forward, Left, Up and Page Up back, one step a press; Home
// and End ask for the ends, which the viewer refuses unless they are one step away. (Qt's own
// horizontal keys run the other way round.)
void SolutionScrollBar::keyPressEvent(QKeyEvent *event)
{
    SliderAction action = SliderNoAction;
    switch (event->key()) {
    case Qt::Key_Right:
    case Qt::Key_Down:
    case Qt::Key_PageDown: action = SliderSingleStepAdd; break;
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_PageUp: action = SliderSingleStepSub; break;
    case Qt::Key_Home: action = SliderToMinimum; break;
    case Qt::Key_End: action = SliderToMaximum; break;
    default: QScrollBar::keyPressEvent(event); return;
    }
    event->accept();
    if (isEnabled())
        triggerAction(action);
}

// Qt scrolls several lines a notch, which the viewer would refuse as a jump: one step instead.
void SolutionScrollBar::wheelEvent(QWheelEvent *event)
{
    const QPoint delta = event->angleDelta();
    m_wheelAngle += delta.y() != 0 ? delta.y() : delta.x();
    event->accept();
    if (!isEnabled())
        return;
    while (m_wheelAngle >= 120) {
        m_wheelAngle -= 120;
        triggerAction(SliderSingleStepSub);
    }
    while (m_wheelAngle <= -120) {
        m_wheelAngle += 120;
        triggerAction(SliderSingleStepAdd);
    }
}

void SolutionScrollBar::paintEvent(QPaintEvent *event)
{
    QScrollBar::paintEvent(event);
    if (!hasFocus())
        return;
    QStyleOptionSlider option;
    initStyleOption(&option);
    const QRect thumb = style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, this);
    QPainter painter(this);
    painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
    painter.drawRect(thumb.adjusted(2, 2, -3, -3));
}

}  // namespace trabadillo
