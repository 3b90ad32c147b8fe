// A label or picture that clicks like a button (a press and a release of the left button on
// it) and reports pointer movements over it; neither falls through to what lies behind it.
// The about window's texts and pictures, and the destination markers.
#pragma once

#include <QLabel>

namespace trabadillo {

class ClickLabel : public QLabel {
    Q_OBJECT
public:
    explicit ClickLabel(QWidget *parent = nullptr);

    // Shown to screen readers as a button whose press action is a click, before they first
    // look at it; otherwise it is a plain text or picture.
    void setPressable(bool pressable) { m_pressable = pressable; }
    bool isPressable() const { return m_pressable; }
    void press() { emit clicked(); }

signals:
    void clicked();
    void moved();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    bool m_pressed = false;
    bool m_pressable = false;
};

}  // namespace trabadillo
