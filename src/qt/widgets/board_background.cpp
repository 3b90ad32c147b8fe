#include "qt/widgets/board_background.h"

#include <QPainter>

#include "qt/widgets/whole_pixels.h"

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
    WholePixels screen(painter, *this);
    screen.fill(screen.area(), QColor(64, 64, 64));
    screen.frame(screen.area(), Qt::black, Qt::black);
}

}  // namespace trabadillo
