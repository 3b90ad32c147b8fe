// A destination marker: its picture stretched to the control, and a click on it.
#pragma once

#include <QLabel>

namespace trabadillo {

class MarkerImage : public QLabel {
    Q_OBJECT
public:
    explicit MarkerImage(QWidget *parent = nullptr);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool m_pressed = false;
};

}  // namespace trabadillo
