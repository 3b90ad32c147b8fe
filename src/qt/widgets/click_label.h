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

    // What a screen reader takes it for, told before the reader first looks at it: a plain
    // text or picture, or a button or a link whose press action is a click.
    enum class ReadAs { Text, Button, Link };
    void setReadAs(ReadAs role) { m_readAs = role; }
    ReadAs readAs() const { return m_readAs; }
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
    ReadAs m_readAs = ReadAs::Text;
};

}  // namespace trabadillo
