// The menu bar lit with no menu open: whether the keys are its own, and the keys it takes on
// their way to the board.
#pragma once

#include <QObject>

class QKeyEvent;
class QMenuBar;

namespace trabadillo {

class LitMenuBar : public QObject {
public:
    explicit LitMenuBar(QMenuBar *bar);

    // A bar still lit after a menu opened by the mouse closed on an entry with no menu of its
    // own keeps the keys it moves and chooses with until it lets them go (true for those); any
    // other key lets it go at once, and the reader then hears where the focus is.
    bool takes(QKeyEvent *key);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // An entry lit by the mouse resting on it leaves the keys where they were; one lit by keys,
    // or away from the mouse, takes them.
    bool isLitByKeys() const;
    // An entry lit by keys once its menu has closed has no focus of its own: the reader is
    // told of it as if it had, so that it says where the keys now go.
    void tellTheReader();

    QMenuBar *m_bar;
    bool m_ledByKeys = false;  // the bar has taken a key since the mouse was last on it
};

}  // namespace trabadillo
