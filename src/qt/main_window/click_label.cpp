/*
 * Press and release work together through one flag: a left press sets it, another button's press
 * or any release clears it.
 */
#include "qt/main_window/click_label.h"

#include <QMouseEvent>

namespace trabadillo {

ClickLabel::ClickLabel(QWidget *parent)
    : QLabel(parent)
{
    // Without tracking, Qt sends moves only while a button is held.
    setMouseTracking(true);
}

void ClickLabel::mousePressEvent(QMouseEvent *event)
{
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void ClickLabel::mouseReleaseEvent(QMouseEvent *event)
{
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
