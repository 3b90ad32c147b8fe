// A label or picture of the about window that takes its own clicks and pointer movements,
// so that they never fall through to the window behind it.
#pragma once

#include <QLabel>

namespace trabadillo {

class ClickLabel : public QLabel {
    Q_OBJECT
public:
    explicit ClickLabel(QWidget *parent = nullptr);

signals:
    void clicked();
    void moved();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    bool m_pressed = false;
};

}  // namespace trabadillo
