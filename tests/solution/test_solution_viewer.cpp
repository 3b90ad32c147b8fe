// Stepping through the built-in solution with the scrollbar, and taking over from it.
#include <QTest>

#include "support/fake_desktop.h"
#include "support/game_checks.h"
#include "support/layouts.h"
#include "support/grid_and_position.h"

using namespace trabadillo;
using namespace trabadillo::testing;

namespace {

using Positions = std::vector<std::pair<int, int>>;

// positionsOf copies only left and top, so the layout's counter of 172 takes no part in
// comparisons with game.positions().
const Positions kAfterTheSolution = positionsOf(kSolvedLayout);

// Arrow clicks, one step each, checking the viewer's promises after every one.
void stepTo(LoadedGame &game, int target)
{
    Form1 &form = game.form;
    while (form.HScroll1.Value() != target) {
        const int asked = form.HScroll1.Value() + (target > form.HScroll1.Value() ? 1 : -1);
        form.setHScroll1Value(asked);
        QCOMPARE(form.HScroll1.Value(), asked);  // a bar that stays put would be stepped for ever
        QCOMPARE(form.ShownStep, form.HScroll1.Value());
        QCOMPARE(form.Steps, form.ShownStep);
        QCOMPARE(form.Label3.Caption, std::to_string(form.Steps));
    }
}

}  // namespace

class TestSolutionViewer : public QObject {
    Q_OBJECT

private slots:
    // The controls are a plain value: a copy's scrollbar moves nothing of the live game.
    void aCopyOfTheControlsActsOnNothing()
    {
        LoadedGame game;
        game.form.Command2_Click();
        const MainWindowControls live = game.form;
        MainWindowControls copy = game.form;
        QVERIFY(copy.HScroll1.setValue(5));
        QVERIFY(copy != live);
        // The cast compares the controls part of the form, the same part that was copied into
        // live.
        QVERIFY(static_cast<const MainWindowControls &>(game.form) == live);
        QCOMPARE(game.form.Steps, 0);
    }

    void openingShowsStepZero()
    {
        LoadedGame game;
        const Positions start = game.positions();
        game.form.Command2_Click();
        QVERIFY(game.form.HScroll1.Enabled);
        QCOMPARE(game.form.HScroll1.Min(), 0);
        QCOMPARE(game.form.HScroll1.Max(), 172);
        QCOMPARE(game.form.HScroll1.Value(), 0);
        QCOMPARE(game.form.Label3.Caption, "0");
        QCOMPARE(game.form.Steps, 0);
        QCOMPARE(game.positions(), start);
        QVERIFY(!game.form.Command2.Enabled);
    }

    void replayForwardAndBack()
    {
        LoadedGame game;
        const Positions start = game.positions();
        const BoardGrid startBoard = game.form.Board;
        game.form.Command2_Click();

        CHECKED(stepTo(game, 172));
        QCOMPARE(game.positions(), kAfterTheSolution);
        QCOMPARE(emptyPlayCells(game.form.Board), 2);
        // Piece 3, two by two, ends at (2520, 920): (2520 - 120) / 800 + 1 = column 4, and row 2
        // likewise, so it fills columns 4 and 5 right under the two free cells.
        QVERIFY(game.form.Board[4][1] == kEmpty && game.form.Board[5][1] == kEmpty);
        QVERIFY(game.messageBoxes.shown.empty());  // no congratulations while viewing

        CHECKED(stepTo(game, 0));
        QCOMPARE(game.positions(), start);
        // The grid is kept apart from the pieces' Left and Top, so it has to come back too.
        QVERIFY(game.form.Board == startBoard);
    }

    // At every position of the built-in solution, the grid a click reads and the position the
    // screen reader speaks from see the same free cells.
    void theGridAndThePositionSeeTheSameFreeCellsAlongTheSolution()
    {
        LoadedGame game;
        game.form.Command2_Click();
        for (int step = 0; step <= kSolutionSteps; ++step) {
            game.form.setHScroll1Value(step);
            const std::string disagreement = whereGridAndPositionDiffer(game.form);
            QVERIFY2(disagreement.empty(), qPrintable(QString("step %1: %2").arg(step).arg(disagreement.c_str())));
        }
    }

    void oneStepBackUndoesOneStep()
    {
        LoadedGame game;
        game.form.Command2_Click();
        CHECKED(stepTo(game, 20));
        const Positions at20 = game.positions();
        CHECKED(stepTo(game, 21));
        // Without this the last comparison would also pass if step 21 moved nothing.
        QVERIFY(game.positions() != at20);
        CHECKED(stepTo(game, 20));
        QCOMPARE(game.positions(), at20);
    }

    void jumpsAreRefused_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::newRow("5 to 9") << 5 << 9;
        QTest::newRow("0 to 50 right after opening") << 0 << 50;
        QTest::newRow("9 back to 5") << 9 << 5;
        QTest::newRow("0 to the end") << 0 << 172;
    }
    void jumpsAreRefused()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        LoadedGame game;
        game.form.Command2_Click();
        // For the rows from 0 this does nothing, as opening already leaves the scrollbar there.
        CHECKED(stepTo(game, from));
        const Positions before = game.positions();

        game.form.setHScroll1Value(to);

        QCOMPARE(game.form.HScroll1.Value(), from);
        QCOMPARE(game.form.ShownStep, from);
        QCOMPARE(game.form.Steps, from);
        QCOMPARE(game.form.Label3.Caption, std::to_string(from));
        QCOMPARE(game.positions(), before);
        QVERIFY(!game.form.ScrollReset);
    }

    void takingOverAtAStepCountsOn()
    {
        LoadedGame game;
        Form1 &form = game.form;
        form.Command2_Click();
        CHECKED(stepTo(game, 40));
        // At step 40 piece 9 can only slide up.
        const int top = form.Command1[9].Top;
        game.takeEffects();
        form.Command1_Click(9);
        QCOMPARE(form.Command1[9].Top, top - 800);
        QVERIFY(!form.HScroll1.Enabled);
        QCOMPARE(form.HScroll1.Value(), 40);
        QCOMPARE(form.Label3.Caption, "41");
        QVERIFY(form.Command2.Enabled);
        QVERIFY(game.takeEffects().focusToCommand2);

        // Opening again resets the scrollbar from 40 to 0 and puts the start back.
        const Positions start = LoadedGame().positions();
        form.Command2_Click();
        QCOMPARE(form.HScroll1.Value(), 0);
        QCOMPARE(form.ShownStep, 0);
        QCOMPARE(form.Label3.Caption, "0");
        QCOMPARE(game.positions(), start);
        QCOMPARE(emptyPlayCells(form.Board), 2);
        CHECKED(stepTo(game, 1));  // and the viewer steps from there again
        QCOMPARE(form.Command1[6].Left, 2520);
    }

    void openingAfterPlayStartsAtZero()
    {
        LoadedGame game;
        Form1 &form = game.form;
        // An odd number of moves leaves piece 4 one cell right of its start, at 1720 + 800 = 2520,
        // so opening has a position to undo as well as a count.
        for (int move = 0; move < 7; ++move)  // piece 4 to and fro, the scrollbar still at 0
            form.Command1_Click(4);
        QCOMPARE(form.Steps, 7);
        form.Command2_Click();
        QCOMPARE(form.Label3.Caption, "0");
        form.Command1_Click(4);
        QCOMPARE(form.Label3.Caption, "1");
    }

    void openingLeavesEditModeWithoutTheOverlapTest()
    {
        LoadedGame game;
        Form1 &form = game.form;
        form.MnuPrepara_Click();
        CHECKED(verifyEditMode(form));
        form.Command1_StartDrag(9);
        form.Command1_DragOver(9, 0, 0);
        // The background adds 100 to the pointer, so piece 9, grabbed at its corner, comes to
        // (3320, 1720), where piece 6 stands.
        form.FondoBot_DragDrop(3320 - 100, 1720 - 100);  // onto piece 6

        // Leaving by MnuPrepara_Click would stop at the notice about overlapping pieces; opening
        // the viewer puts the start back, so the overlap is gone.
        form.Command2_Click();

        QVERIFY(game.messageBoxes.shown.empty());
        QCOMPARE(game.positions(), LoadedGame().positions());
        CHECKED(verifyPlayMode(form));
    }
};

QTEST_APPLESS_MAIN(TestSolutionViewer)
#include "test_solution_viewer.moc"
