#include "qt/widgets/whole_pixels.h"

#include <algorithm>
#include <cmath>

#include <QPainter>
#include <QWidget>

namespace trabadillo {

namespace {

// Where the widget's corner falls among the screen's pixels: at a fractional scale, a widget
// placed at a whole pixel of the design can begin part-way into one of the screen's.
QPointF cornerOnTheScreen(const QPainter &painter) { return painter.deviceTransform().map(QPointF(0, 0)); }

}  // namespace

WholePixels::WholePixels(QPainter &painter, const QWidget &widget)
    : m_painter(painter)
    , m_ratio(painter.deviceTransform().m11())  // the screen's, or that of a picture taken of the widget
    , m_line(std::max(1, int(std::floor(m_ratio))))
{
    // The widget fills the screen's pixels from its corner's, rounded, to its far corner's,
    // rounded: a neighbour that begins where it ends begins at the same pixel, so that neither
    // covers the other's edge and no pixel between them is left out.
    const QPointF corner = cornerOnTheScreen(painter);
    const QPoint start(int(std::lround(corner.x())), int(std::lround(corner.y())));
    const QPoint end(int(std::lround(corner.x() + widget.width() * m_ratio)),
                     int(std::lround(corner.y() + widget.height() * m_ratio)));
    m_area = QRect(QPoint(0, 0), QSize(end.x() - start.x(), end.y() - start.y()));
    m_painter.save();
    // The screen's pixels, counted from the one the widget begins at.
    const QPointF shift = QPointF(start) - corner;
    m_painter.setWorldTransform(QTransform(1 / m_ratio, 0, 0, 1 / m_ratio, shift.x() / m_ratio, shift.y() / m_ratio));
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
