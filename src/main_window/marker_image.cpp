#include "main_window/marker_image.h"

#include <QMouseEvent>
#include <QPixmap>

namespace trabadillo {

MarkerImage::MarkerImage(QWidget *parent)
    : QLabel(parent)
{
    setPixmap(QPixmap(":/marker_cross.jpg"));
    setScaledContents(true);
}

// Like a button, a click is a press and a release of the left button on the marker.
void MarkerImage::mousePressEvent(QMouseEvent *event)
{
    m_pressed = event->button() == Qt::LeftButton;
}

void MarkerImage::mouseReleaseEvent(QMouseEvent *event)
{
    const bool click = m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    if (click)
        emit clicked();
}

}  // namespace trabadillo
