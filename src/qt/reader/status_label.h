// The step counter as a screen reader finds it: a label of role status bar, which the reader's
// command for the window's status bar reads, named by its caption and count ("Pasos: 12").
#pragma once

#include <QLabel>

namespace trabadillo {

class StatusLabel : public QLabel {
    Q_OBJECT
public:
    explicit StatusLabel(QWidget *parent = nullptr);
};

}  // namespace trabadillo
