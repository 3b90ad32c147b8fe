// The board's background in play mode: a dark, flat rectangle under the pieces, so that the
// two empty cells read as holes in the board.
#pragma once

#include <QWidget>

namespace trabadillo {

class BoardBackground : public QWidget {
    Q_OBJECT
public:
    explicit BoardBackground(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

}  // namespace trabadillo
