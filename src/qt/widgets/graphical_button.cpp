#include "qt/widgets/graphical_button.h"

#include <QPainter>

#include "qt/widgets/whole_pixels.h"

namespace trabadillo {

GraphicalButton::GraphicalButton(QWidget *parent)
    : PushButton(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void GraphicalButton::setFaceColor(QColor color)
{
    if (color == m_faceColor)
        return;
    m_faceColor = color;
    update();
}

void GraphicalButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const bool sunken = isDown();
    {
        // A two-line bevel, light above and to the left, dark below and to the right; pressed,
        // the button sinks.
        WholePixels screen(painter, *this);
        const QRect r = screen.area();
        screen.fill(r, m_faceColor);
        const QColor outerLight = sunken ? QColor(Qt::black) : QColor(Qt::white);
        const QColor outerDark = sunken ? QColor(Qt::white) : QColor(Qt::black);
        const QColor innerLight = sunken ? QColor(128, 128, 128) : m_faceColor.lighter(150);
        const QColor innerDark = sunken ? m_faceColor.lighter(150) : QColor(128, 128, 128);
        const int line = screen.line();
        screen.frame(r, outerLight, outerDark);
        screen.frame(r.adjusted(line, line, -line, -line), innerLight, innerDark);

        // The focus: inside the bevel, a black line and a white one within it. Against any face
        // one of the two stands out by more than four to one, and each against the other by
        // twenty-one, so a player who sees little finds it on the blue and purple pieces as on
        // the yellow.
        if (hasFocus()) {
            const int inset = screen.pixels(4);
            const QRect mark = r.adjusted(inset, inset, -inset, -inset);
            screen.frame(mark, Qt::black, Qt::black);
            screen.frame(mark.adjusted(line, line, -line, -line), Qt::white, Qt::white);
        }
    }

    // The caption, in the design's pixels; pressed, it moves one pixel down and right.
    const QRect textArea = sunken ? rect().translated(1, 1) : rect();
    painter.setFont(font());
    painter.setPen(isEnabled() ? QColor(Qt::black) : QColor(128, 128, 128));
    painter.drawText(textArea, Qt::AlignCenter, text());
}

}  // namespace trabadillo
