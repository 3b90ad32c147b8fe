// Says a sentence to a screen reader, right away and whatever has the focus, while showing
// nothing on the screen: what an action of the player did ("Ficha 5 a columna 4, fila 2").
#pragma once

#include <cstddef>
#include <vector>

#include <QWidget>

// How a sentence reaches the reader. Qt 6.8 has announcements of its own, which Orca speaks as
// they are. Before it, an object of role notification that comes into view is the one way that
// Orca speaks: it drops a changed name or description unless it belongs to the focus.
#define TRABADILLO_QT_ANNOUNCES (QT_VERSION >= QT_VERSION_CHECK(6, 8, 0))

namespace trabadillo {

class SpokenNotice : public QWidget {
    Q_OBJECT
public:
    explicit SpokenNotice(QWidget *parent);

    void speak(const QString &sentence);
    QString sentence() const { return m_sentence; }

signals:
    void spoken(const QString &sentence);

protected:
    void paintEvent(QPaintEvent *) override {}

private:
    QString m_sentence;
    std::vector<QWidget *> m_panels;  // the notices that take turns telling it
    std::size_t m_nextPanel = 0;
};

}  // namespace trabadillo
