#include "qt/widgets/whole_pixels.h"

#include <algorithm>
#include <cmath>

#include <QPainter>
#include <QWidget>

namespace trabadillo {

WholePixels::WholePixels(QPainter &painter, const QWidget &widget)
    : m_painter(painter)
    , m_ratio(painter.deviceTransform().m11())  // the screen's, or that of a picture taken of the widget
    , m_area(0, 0, int(std::lround(widget.width() * m_ratio)), int(std::lround(widget.height() * m_ratio)))
    , m_line(std::max(1, int(std::floor(m_ratio))))
{
    m_painter.save();
    m_painter.setWorldTransform(QTransform::fromScale(1 / m_ratio, 1 / m_ratio));
    m_painter.setRenderHint(QPainter::Antialiasing, false);
}

WholePixels::~WholePixels() { m_painter.restore(); }

int WholePixels::pixels(int designPixels) const { return int(std::lround(designPixels * m_ratio)); }

QRect WholePixels::toScreen(const QRect &design) const
{
    const QPoint topLeft(pixels(design.left()), pixels(design.top()));
    const QPoint end(pixels(design.left() + design.width()), pixels(design.top() + design.height()));
    return QRect(topLeft, end - QPoint(1, 1));
}

void WholePixels::fill(const QRect &area, const QColor &colour) { m_painter.fillRect(area, colour); }

void WholePixels::frame(const QRect &area, const QColor &topLeft, const QColor &bottomRight)
{
    const int w = m_line;
    m_painter.fillRect(QRect(area.left(), area.top(), area.width(), w), topLeft);
    m_painter.fillRect(QRect(area.left(), area.top(), w, area.height()), topLeft);
    m_painter.fillRect(QRect(area.left(), area.bottom() + 1 - w, area.width(), w), bottomRight);
    m_painter.fillRect(QRect(area.right() + 1 - w, area.top(), w, area.height()), bottomRight);
}

}  // namespace trabadillo
