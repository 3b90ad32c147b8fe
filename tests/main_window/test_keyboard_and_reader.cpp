// The game from the keyboard alone, and as a screen reader reads it through Qt's
// accessibility interfaces.
#include <QtTest>

#include <QAccessible>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

#include "core/board/directions.h"
#include "qt/main_window/click_label.h"
#include "qt/main_window/graphical_button.h"
#include "qt/main_window/main_window_view.h"
#include "support/fake_desktop.h"
#include "support/game_checks.h"

using namespace trabadillo;
using namespace trabadillo::testing;

namespace {

struct ActiveGame : LoadedGame {
    MainWindowView view{form};
    ActiveGame()
    {
        view.show();
        view.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&view));
    }
    QWidget *focus() const { return QApplication::focusWidget(); }
    void press(Qt::Key key) { QTest::keyClick(focus(), key); }
    // Tab until `widget` has the focus; false when it never comes.
    bool tabTo(QWidget *widget)
    {
        for (int i = 0; i < 20 && focus() != widget; ++i)
            press(Qt::Key_Tab);
        return focus() == widget;
    }
    QAction *command(const char *name) const { return view.findChild<QAction *>(name); }
};

QAccessibleInterface *reader(QObject *object) { return QAccessible::queryAccessibleInterface(object); }
QString name(QObject *object) { return reader(object)->text(QAccessible::Name); }
QString description(QObject *object) { return reader(object)->text(QAccessible::Description); }

Qt::Key keyOf(char letter)
{
    switch (directionOfLetter(letter)) {
    case kLeft: return Qt::Key_Left;
    case kRight: return Qt::Key_Right;
    case kUp: return Qt::Key_Up;
    default: return Qt::Key_Down;
    }
}

}  // namespace

class TestKeyboardAndReader : public QObject {
    Q_OBJECT

private slots:
    // The built-in solution played with Tab, Space or Enter and, where a piece offers two
    // destinations, the arrow key of its move; then the whole solution stepped forward and
    // back on the scrollbar.
    void aWholeGameFromTheKeyboard()
    {
        ActiveGame game;
        QCOMPARE(game.focus(), game.view.solutionButton());
        for (int step = 1; step <= kSolutionSteps; ++step) {
            const std::string move = game.form.Solution[step];
            QVERIFY2(game.tabTo(game.view.piece(move[0] - '0')), move.c_str());
            game.press(step % 2 ? Qt::Key_Space : Qt::Key_Return);
            if (game.view.marker(0)->isVisible())
                game.press(keyOf(move[1]));
            QCOMPARE(game.form.Steps, step);
        }
        QCOMPARE(game.messageBoxes.shown.size(), 1u);
        QCOMPARE(game.messageBoxes.shown[0].text, "Felicidades!!. Lo has logrado.");

        // "Solución" hands the focus to the scrollbar, which steps the right way.
        QVERIFY(game.tabTo(game.view.solutionButton()));
        game.press(Qt::Key_Return);
        QCOMPARE(game.focus(), game.view.scrollBar());
        const auto start = game.positions();
        for (int step = 1; step <= kSolutionSteps; ++step)
            game.press(step % 3 == 0 ? Qt::Key_PageDown : step % 3 == 1 ? Qt::Key_Right : Qt::Key_Down);
        QCOMPARE(game.form.Steps, kSolutionSteps);
        QCOMPARE(game.form.Command1[3].Left, 2520);
        QCOMPARE(game.form.Command1[3].Top, 920);
        for (int step = kSolutionSteps - 1; step >= 0; --step) {
            game.press(step % 3 == 0 ? Qt::Key_PageUp : step % 3 == 1 ? Qt::Key_Left : Qt::Key_Up);
            QCOMPARE(game.view.scrollBar()->value(), step);
        }
        QCOMPARE(game.positions(), start);
    }

    // Home and End ask for the ends of the scrollbar, a jump refused unless it is one step.
    void homeAndEndAreJumps()
    {
        ActiveGame game;
        game.press(Qt::Key_Space);  // "Solución"
        QCOMPARE(game.focus(), game.view.scrollBar());
        game.press(Qt::Key_End);
        QCOMPARE(game.form.HScroll1.Value(), 0);
        game.press(Qt::Key_Right);
        game.press(Qt::Key_End);
        QCOMPARE(game.form.HScroll1.Value(), 1);
        game.press(Qt::Key_Home);
        QCOMPARE(game.form.HScroll1.Value(), 0);
        QCOMPARE(game.view.counter()->text(), "0");
    }

    // While two destinations show, arrows that point elsewhere do nothing, whatever has the
    // focus; once the choice is over they go to the focused control again.
    void otherArrowsWaitForTheChoice()
    {
        ActiveGame game;
        QVERIFY(game.tabTo(game.view.piece(5)));
        game.press(Qt::Key_Space);
        QVERIFY(game.tabTo(game.view.piece(6)));
        game.press(Qt::Key_Return);
        QVERIFY(game.view.marker(0)->isVisible());
        QCOMPARE(game.focus(), game.view.solutionButton());
        game.press(Qt::Key_Right);
        game.press(Qt::Key_Down);
        QVERIFY(game.view.marker(0)->isVisible());
        QCOMPARE(game.form.Steps, 1);
        game.press(Qt::Key_Up);
        QCOMPARE(game.form.Command1[6].Top, 920);
        QCOMPARE(game.form.Steps, 2);
        QVERIFY(!game.view.marker(0)->isVisible());
    }

    // Coming back from another application leaves the focus where the player left it; coming
    // back from a window of the game gives it to "Solución".
    void activationAfterOurWindowsOnly()
    {
        ActiveGame game;
        QVERIFY(game.tabTo(game.view.piece(0)));
        emit qApp->focusWindowChanged(nullptr);  // another application took the focus
        QEvent activate(QEvent::WindowActivate);
        QCoreApplication::sendEvent(&game.view, &activate);
        QCOMPARE(game.focus(), game.view.piece(0));

        QWidget other;  // another window of the game, a message box say
        other.show();
        emit qApp->focusWindowChanged(other.windowHandle());
        QCoreApplication::sendEvent(&game.view, &activate);
        QCOMPARE(game.focus(), game.view.solutionButton());
    }

    void theWindowKeepsItsSize()
    {
        ActiveGame game;
        QCOMPARE(game.view.minimumSize(), game.view.maximumSize());
        QVERIFY(!(game.view.windowFlags() & Qt::WindowMaximizeButtonHint));
        game.view.resize(800, 600);
        QCOMPARE(game.view.size(), game.view.minimumSize());
    }

    void theReaderNamesEveryControl()
    {
        ActiveGame game;
        QCOMPARE(name(game.view.piece(3)), "Ficha 3");
        QCOMPARE(description(game.view.piece(3)), "grande, 2 por 2; columnas 1 y 2, filas 2 y 3");
        QCOMPARE(name(game.view.counter()), "Pasos: 0");
        QCOMPARE(name(game.view.scrollBar()), "Solución, paso 0 de 172");
        QCOMPARE(name(game.view.solutionButton()), "Solución");
        QCOMPARE(name(game.view.fondoBot()), "Tablero");

        QTest::keyClick(game.view.piece(4), Qt::Key_Space);  // 4 slides right
        QCOMPARE(description(game.view.piece(4)), "alta, 1 por 2; columna 4, filas 2 y 3");
        QCOMPARE(name(game.view.counter()), "Pasos: 1");

        game.command("MnuPrepara")->trigger();  // edit mode: the digits go, the names stay
        QCOMPARE(game.view.piece(4)->text(), "");
        QCOMPARE(name(game.view.piece(4)), "Ficha 4");
        QCOMPARE(description(game.view.piece(4)), "alta, 1 por 2; columna 4, filas 2 y 3");
        QVERIFY(!reader(game.view.fondoBot())->state().invisible);
        game.command("MnuPrepara")->trigger();

        game.view.solutionButton()->click();
        QTest::keyClick(game.view.scrollBar(), Qt::Key_Right);
        QCOMPARE(name(game.view.scrollBar()), "Solución, paso 1 de 172");
    }

    // A marker reads as a button with its cell, and pressing it is a click on it.
    void markersArePressable()
    {
        ActiveGame game;
        QTest::keyClick(game.view.piece(5), Qt::Key_Space);
        QTest::keyClick(game.view.piece(6), Qt::Key_Space);
        QAccessibleInterface *marker = reader(game.view.marker(1));
        QCOMPARE(marker->role(), QAccessible::Button);
        QCOMPARE(marker->text(QAccessible::Name), "Destino: columna 5, fila 2");
        QCOMPARE(name(game.view.marker(0)), "Destino: columna 4, fila 3");
        QVERIFY(marker->actionInterface());
        QCOMPARE(marker->actionInterface()->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
        marker->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(game.form.Command1[6].Top, 920);
        QCOMPARE(game.form.Steps, 2);
    }
};

QTEST_MAIN(TestKeyboardAndReader)
#include "test_keyboard_and_reader.moc"
