// A push button that Enter clicks as Space does, as the desktop this game was made for has it,
// whether or not it is a dialog's default button.
#pragma once

#include <QPushButton>

namespace trabadillo {

class PushButton : public QPushButton {
    Q_OBJECT
public:
    explicit PushButton(QWidget *parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent *event) override;
};

}  // namespace trabadillo
