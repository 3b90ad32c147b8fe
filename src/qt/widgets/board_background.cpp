/*
 * Paints a flat grey rectangle with a thin black border and leaves the mouse to what lies behind.
 */
#include "qt/widgets/board_background.h"

#include <QPainter>

namespace trabadillo {

BoardBackground::BoardBackground(QWidget *parent)
    : QWidget(parent)
{
    // Qt then clears nothing beforehand, so paintEvent has to fill the whole rectangle.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void BoardBackground::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(64, 64, 64));
    painter.setPen(Qt::black);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

}  // namespace trabadillo
