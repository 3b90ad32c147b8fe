// A push button that Enter clicks as Space does, as the desktop this game was made for has it,
// whether or not it is a dialog's default button; it tells a click of the mouse from one of
// the keys or a screen reader.
#pragma once

#include <QPushButton>

namespace trabadillo {

class PushButton : public QPushButton {
    Q_OBJECT
public:
    explicit PushButton(QWidget *parent = nullptr);

    // While clicked() is emitted: whether the mouse clicked.
    bool isClickedByMouse() const { return m_releasingMouse; }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool m_releasingMouse = false;
};

}  // namespace trabadillo
