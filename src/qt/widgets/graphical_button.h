// A push button in the graphical style: a raised face in its own background colour, drawn
// the same under every desktop theme so that the pieces look as designed.
#pragma once

#include <QColor>
#include "qt/widgets/push_button.h"

namespace trabadillo {

class GraphicalButton : public PushButton {
    Q_OBJECT
public:
    explicit GraphicalButton(QWidget *parent = nullptr);

    void setFaceColor(QColor color);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_faceColor = Qt::black;
};

}  // namespace trabadillo
