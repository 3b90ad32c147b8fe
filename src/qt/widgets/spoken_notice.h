// Says a sentence to a screen reader, right away and whatever has the focus, while showing
// nothing on the screen: what an action of the player did ("Ficha 5 a columna 4, fila 2").
#pragma once

#include <QWidget>

namespace trabadillo {

class SpokenNotice : public QWidget {
    Q_OBJECT
public:
    explicit SpokenNotice(QWidget *parent);

    void speak(const QString &sentence);
    QString sentence() const { return m_sentence; }

protected:
    void paintEvent(QPaintEvent *) override {}

private:
    QString m_sentence;
};

}  // namespace trabadillo
