// The game's application: Qt's, seen by what the game tells a screen reader from its start, and
// aware of when it is answering the accessibility bus.
#pragma once

#include <QApplication>

namespace trabadillo {

class GameApplication : public QApplication {
public:
    GameApplication(int &argc, char **argv);
    bool notify(QObject *receiver, QEvent *event) override;
};

}  // namespace trabadillo
