// Lines and frames in whole pixels of the screen. At a fractional scale (1.25, 1.5, 1.75) a
// line one pixel of the design wide falls across the screen's pixels: drawn as the design
// gives it, it comes out one or two pixels wide, or is lost beside its neighbour. Drawn here,
// every line is the same whole number of the screen's pixels wide, and a frame runs along the
// edge of what the widget fills.
#pragma once

#include <QColor>
#include <QRect>

class QPainter;
class QWidget;

namespace trabadillo {

class WholePixels {
public:
    // Takes `painter`, which paints `widget` in the design's pixels, over to the screen's.
    WholePixels(QPainter &painter, const QWidget &widget);
    ~WholePixels();  // back to the design's pixels
    WholePixels(const WholePixels &) = delete;
    WholePixels &operator=(const WholePixels &) = delete;

    // The widget, in the screen's pixels.
    QRect area() const { return m_area; }
    // A line of the design, one of its pixels wide.
    int line() const { return m_line; }
    // `designPixels` of the design, in the screen's.
    int pixels(int designPixels) const;
    // A rectangle of the design, in the screen's pixels: its edges where the design's fall.
    QRect toScreen(const QRect &design) const;

    void fill(const QRect &area, const QColor &colour);
    // A frame of one line around `area` (in the screen's pixels): `topLeft` along its top and
    // left sides, `bottomRight` along the others.
    void frame(const QRect &area, const QColor &topLeft, const QColor &bottomRight);

private:
    QPainter &m_painter;
    qreal m_ratio;
    QRect m_area;
    int m_line;
};

}  // namespace trabadillo
