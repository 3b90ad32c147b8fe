// The viewer's scrollbar: every arrow, trough click, key or wheel notch is one step, and a
// dragged thumb reports once, when it is let go, so that a drag is one jump.
#pragma once

#include <QScrollBar>

namespace trabadillo {

class SolutionScrollBar : public QScrollBar {
    Q_OBJECT
public:
    explicit SolutionScrollBar(QWidget *parent = nullptr);

protected:
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    // With the focus, the classic dotted rectangle on the thumb: Qt's styles draw no focus on
    // a scrollbar.
    void paintEvent(QPaintEvent *event) override;

private:
    int m_wheelAngle = 0;
};

}  // namespace trabadillo
