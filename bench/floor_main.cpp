// The floor for start-up: one window with a 5 x 4 grid of push buttons and a label, nothing
// else, so that the game's start-up can be set against what Qt itself costs.
#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    auto *grid = new QGridLayout(&window);
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 5; ++column)
            grid->addWidget(new QPushButton(QString::number(row * 5 + column)), row, column);
    grid->addWidget(new QLabel("0"), 4, 0);
    window.show();
    return app.exec();
}
