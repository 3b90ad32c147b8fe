#include "qt/widgets/graphical_button.h"

#include <QPainter>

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
    const QRect r = rect();
    painter.fillRect(r, m_faceColor);

    // A two-pixel bevel, light above and to the left, dark below and to the right; pressed,
    // the button sinks and its caption moves one pixel down and right.
    const bool sunken = isDown();
    const QColor outerLight = sunken ? QColor(Qt::black) : QColor(Qt::white);
    const QColor outerDark = sunken ? QColor(Qt::white) : QColor(Qt::black);
    const QColor innerLight = sunken ? QColor(128, 128, 128) : m_faceColor.lighter(150);
    const QColor innerDark = sunken ? m_faceColor.lighter(150) : QColor(128, 128, 128);
    auto bevel = [&painter](QRect box, QColor light, QColor dark) {
        painter.setPen(light);
        painter.drawLine(box.topLeft(), box.topRight());
        painter.drawLine(box.topLeft(), box.bottomLeft());
        painter.setPen(dark);
        painter.drawLine(box.bottomLeft(), box.bottomRight());
        painter.drawLine(box.topRight(), box.bottomRight());
    };
    bevel(r, outerLight, outerDark);
    bevel(r.adjusted(1, 1, -1, -1), innerLight, innerDark);

    const QRect textArea = sunken ? r.translated(1, 1) : r;
    painter.setFont(font());
    painter.setPen(isEnabled() ? QColor(Qt::black) : QColor(128, 128, 128));
    painter.drawText(textArea, Qt::AlignCenter, text());

    // The focus: inside the bevel, a black line and a white one within it. Against any face one
    // of the two stands out by more than four to one, and each against the other by twenty-one,
    // so a player who sees little finds it on the blue and purple pieces as on the yellow.
    if (hasFocus()) {
        const QRect mark = r.adjusted(4, 4, -5, -5);
        painter.setPen(QPen(Qt::black, 1));
        painter.drawRect(mark);
        painter.setPen(QPen(Qt::white, 1));
        painter.drawRect(mark.adjusted(1, 1, -1, -1));
    }
}

}  // namespace trabadillo
