#include "qt/solution/solution_scroll_bar.h"

#include <QWheelEvent>

#include "core/main_window/scroll_bar.h"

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

}  // namespace trabadillo
