// The focus mark of a control that others lie on: a light dotted frame over the control,
// shown while it has the focus, drawn above its siblings once raised, so that the black
// board of edit mode shows its focus whatever pieces cover it.
#pragma once

#include <QPointer>
#include <QWidget>

namespace trabadillo {

class FocusMark : public QWidget {
    Q_OBJECT
public:
    explicit FocusMark(QWidget *target);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void follow();

    QPointer<QWidget> m_target;
};

}  // namespace trabadillo
