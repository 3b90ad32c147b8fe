// What reaches the main window by ways other than the player's mouse and keys, through Qt's
// accessibility interfaces as a screen reader or a second program drives it: nothing of it
// acts while a box or the about window of the game is open, or on a control the game holds
// disabled or hidden.
#include <QTest>

#include <QAccessible>
#include <QCloseEvent>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>

#include "qt/widgets/click_label.h"
#include "qt/widgets/graphical_button.h"
#include "qt/main_window/main_window_view.h"
#include "support/fake_desktop.h"
#include "support/reader.h"
#include "support/shown_game.h"
#include "support/window_parts.h"

using namespace trabadillo;
using namespace trabadillo::testing;

namespace {

void press(QObject *object)
{
    reader(object)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // Qt animates a pressed button's click: the button is down until the click comes.
    if (auto *button = qobject_cast<QAbstractButton *>(object))
        QTRY_VERIFY(!button->isDown());
}

// The "Editar" entry as the reader finds it on the menu bar.
QAccessibleInterface *editEntry(const MainWindowView &view)
{
    QAccessibleInterface *bar = reader(view.menuBar());
    for (int i = 0; i < bar->childCount(); ++i)
        if (bar->child(i)->text(QAccessible::Name) == "Editar")
            return bar->child(i);
    return nullptr;
}

// What every action of these tests could change.
struct Seen {
    std::vector<std::pair<int, int>> positions;
    int steps;
    std::string counter;
    std::string mode;
    bool solutionEnabled;
    bool barEnabled;
    int barValue;
    bool markers;
    bool operator==(const Seen &) const = default;
    Seen withSolutionEnabled() const
    {
        Seen seen = *this;
        seen.solutionEnabled = true;
        return seen;
    }
};

Seen seen(const Game &game)
{
    const Form1 &form = game.form;
    return {game.positions(), form.Steps, form.Label3.Caption, form.MnuPrepara.Caption, form.Command2.Enabled,
            form.HScroll1.Enabled, form.HScroll1.Value(), form.Image1[0].Visible || form.Image1[1].Visible};
}

// Every way in that a screen reader offers: press a piece that can move and "Solución",
// choose "Editar", set the solution bar's value, and a key to the board.
void tryEverything(ShownGame &game)
{
    press(testing::piece(game.view, 5));
    press(testing::solutionButton(game.view));
    if (QAccessibleInterface *edit = editEntry(game.view))
        edit->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QAccessibleInterface *bar = reader(testing::scrollBar(game.view));
    bar->valueInterface()->setCurrentValue(1);
    QTest::keyClick(testing::piece(game.view, 5), Qt::Key_Space);
}

}  // namespace

class TestOutsideActions : public QObject {
    Q_OBJECT

private slots:
    // Each kind of modal window, opened by its menu command; under it the actions change
    // nothing, and after it the game is as the window's answer left it.
    void nothingActsUnderAModalWindow_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("answer");
        QTest::newRow("question") << "MnuRestart" << false;
        QTest::newRow("notice") << "MnuLoad" << true;  // "Sí", then "No hay ninguna partida guardada."
        QTest::newRow("about window") << "MnuInfo" << false;
    }
    void nothingActsUnderAModalWindow()
    {
        QFETCH(QString, command);
        QFETCH(bool, answer);
        ShownGame game;
        QVERIFY(editEntry(game.view));
        const Seen before = seen(game);
        int tries = 0;
        auto attempt = [&] {
            ++tries;
            QVERIFY(game.form.isModalWindowOpen());
            tryEverything(game);
            QCOMPARE(seen(game), before);
            QCOMPARE(testing::scrollBar(game.view)->value(), 0);  // the bar put back
            // The window manager's close button waits for the answer too.
            QCloseEvent close;
            QCoreApplication::sendEvent(&game.view, &close);
            QVERIFY(!close.isAccepted());
            QCOMPARE(game.program.ended, 0);
        };
        game.messageBoxes.answers = {answer};
        game.messageBoxes.whileShown = attempt;
        game.about.whileShown = attempt;
        const std::size_t aboutBefore = game.about.captions.size();
        game.command(command.toLatin1())->trigger();
        QVERIFY(tries > 0);
        QVERIFY(!game.form.isModalWindowOpen());
        QCOMPARE(seen(game), before);
        QCOMPARE(game.about.captions.size(), aboutBefore + (command == "MnuInfo"));

        // The same actions once the window is closed: they act again, and closing ends the game.
        press(testing::piece(game.view, 5));
        QCOMPARE(game.form.Steps, 1);
        QCloseEvent close;
        QCoreApplication::sendEvent(&game.view, &close);
        QVERIFY(close.isAccepted());
        QCOMPARE(game.program.ended, 1);
    }

    // The win's notice comes from inside the winning click: "Solución" pressed under it
    // starts no viewer, and the click ends as it would have, won and in play mode.
    void theWinNoticeHoldsTheBoard()
    {
        ShownGame game;
        Form1 &form = game.form;
        form.Command2_Click();  // the viewer, to one step before the end
        for (int step = 1; step < kSolutionSteps; ++step)
            form.setHScroll1Value(step);
        const int lastPiece = form.Solution[kSolutionSteps][0] - '0';
        Seen underTheNotice{};
        game.messageBoxes.whileShown = [&] {
            press(testing::solutionButton(game.view));
            underTheNotice = seen(game);
            QCloseEvent close;
            QCoreApplication::sendEvent(&game.view, &close);
            QVERIFY(!close.isAccepted());
        };
        testing::piece(game.view, lastPiece)->click();
        QCOMPARE(game.messageBoxes.shown.size(), 1u);
        QCOMPARE(game.messageBoxes.shown[0].text, "Felicidades!!. Lo has logrado.");
        QCOMPARE(underTheNotice.steps, kSolutionSteps);
        QVERIFY(!underTheNotice.barEnabled);  // the viewer did not start under the box
        QCOMPARE(seen(game), underTheNotice.withSolutionEnabled());
        QVERIFY(form.isPlayMode());
        QCOMPARE(game.program.ended, 0);
    }

    // A control the game holds disabled or hidden takes no action, whatever sends it.
    void disabledAndHiddenControlsTakeNothing()
    {
        ShownGame game;
        const Seen start = seen(game);
        QAccessibleInterface *bar = reader(testing::scrollBar(game.view));
        for (int value = 1; value <= 6; ++value)
            bar->valueInterface()->setCurrentValue(value);
        press(testing::marker(game.view, 0));  // hidden: no destination is offered
        QCOMPARE(seen(game), start);
        QCOMPARE(testing::scrollBar(game.view)->value(), 0);

        // In the viewer "Solución" is disabled: pressing it does not start the viewer again.
        press(testing::solutionButton(game.view));
        QVERIFY(game.form.HScroll1.Enabled && !game.form.Command2.Enabled);
        bar->valueInterface()->setCurrentValue(1);
        QCOMPARE(game.form.Steps, 1);
        const Seen stepped = seen(game);
        press(testing::solutionButton(game.view));
        QCOMPARE(seen(game), stepped);

        // "Guardar" is disabled in edit mode.
        game.command("MnuPrepara")->trigger();
        game.command("MnuSave")->trigger();
        QVERIFY(game.messageBoxes.shown.empty());
    }
};

QTEST_MAIN(TestOutsideActions)
#include "test_outside_actions.moc"
