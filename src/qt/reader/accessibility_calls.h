// Actions asked through the accessibility bus: switch access, voice control and a screen
// reader's own commands press a piece or choose a menu command there, and wait for the reply
// (libatspi gives it 800 ms). An action whose handler opens a box would reply only once the box
// is closed, and its caller would take the game for dead; so such an action replies first and
// acts a moment later. Keys and the mouse act at once, as ever.
#pragma once

#include <functional>

class QEvent;
class QObject;

namespace trabadillo {

// Lives while the application hands `event` to `receiver`: when that is a call of the
// accessibility bus, actOnceReplied() holds back what it is asked to do until the call is
// answered.
class AnsweringTheBus {
public:
    AnsweringTheBus(const QObject *receiver, const QEvent *event);
    ~AnsweringTheBus();
    AnsweringTheBus(const AnsweringTheBus &) = delete;
    AnsweringTheBus &operator=(const AnsweringTheBus &) = delete;

private:
    bool m_wasAnswering;
};

// Runs `act` now or, while a call of the accessibility bus is being answered, once the call
// has had its reply (and not at all if `context` has gone by then).
void actOnceReplied(QObject *context, const std::function<void()> &act);

}  // namespace trabadillo
