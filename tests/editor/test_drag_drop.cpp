// Where a dropped piece lands, which drops are refused, and the stacking of the pieces.
#include <QTest>

#include "support/fake_desktop.h"
#include "support/game_checks.h"

using namespace trabadillo;
using trabadillo::testing::LoadedGame;
using trabadillo::testing::dropOnBackgroundAt;

namespace {

// Calls Form1's drag handlers directly in edit mode and checks where pieces land and how they
// stack. A drag is a StartDrag, a DragOver that supplies the grab point, then a drop on a piece or
// on the background. The wanted corner is the target's corner plus the drop point less the grab
// point, and it snaps to cells 800 apart starting at 120. Drops change positions, stacking and
// drag state, so each test run builds its own game.
struct EditingGame : LoadedGame {
    EditingGame() { form.MnuPrepara_Click(); }

    // Leaves the drag open, so a drop has to follow unless its absence is the point. StartDrag
    // takes no coordinates; (x, y) is measured from the piece's own corner.
    void grab(int piece, double x, double y)
    {
        form.Command1_StartDrag(piece);
        form.Command1_DragOver(piece, x, y);
    }
};

}  // namespace

class TestDragDrop : public QObject {
    Q_OBJECT

private slots:
    // Piece 4 (one wide, two high, at 1720, 920) grabbed at (400, 400) and dropped on itself
    // with the pointer moved by (dx, dy).
    void dropOnAPiece_data()
    {
        QTest::addColumn<int>("dx");
        QTest::addColumn<int>("dy");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("top");
        QTest::newRow("where it was grabbed") << 0 << 0 << 1720 << 920;
        QTest::newRow("400 right stays") << 400 << 0 << 1720 << 920;
        QTest::newRow("401 right moves") << 401 << 0 << 2520 << 920;
        QTest::newRow("399 left stays") << -399 << 0 << 1720 << 920;
        // 1720 - 400 = 1320 is halfway between 920 and 1720, and a tie goes to the lower cell.
        // That is why 400 left moves the piece while 400 right, a tie at 2120, does not.
        QTest::newRow("400 left moves") << -400 << 0 << 920 << 920;
        QTest::newRow("400 down stays") << 0 << 400 << 1720 << 920;
        QTest::newRow("401 down moves") << 0 << 401 << 1720 << 1720;
        QTest::newRow("399 up stays") << 0 << -399 << 1720 << 920;
        QTest::newRow("400 up moves") << 0 << -400 << 1720 << 120;
        // 920 + 1700 = 2620 snaps to the last row at 2520, which leaves no row for the lower half.
        QTest::newRow("two high in the last row is refused") << 0 << 1700 << 1720 << 920;
    }
    void dropOnAPiece()
    {
        QFETCH(int, dx);
        QFETCH(int, dy);
        EditingGame game;
        game.grab(4, 400, 400);
        game.form.Command1_DragDrop(4, 400 + dx, 400 + dy);
        QFETCH(int, left);
        QFETCH(int, top);
        QCOMPARE(game.form.Command1[4].Left, left);
        QCOMPARE(game.form.Command1[4].Top, top);
        // The drag ends after a refused drop too, and placing by hand is not counted as a step.
        QCOMPARE(game.form.DragStarted, 0);
        QCOMPARE(game.form.Steps, 0);
    }

    // A piece grabbed at (50, 50) and dropped on the background where its wanted top-left
    // corner comes to `wanted`; the other axis is a plain 920.
    void dropOnTheBackground_data()
    {
        QTest::addColumn<int>("piece");
        QTest::addColumn<bool>("columns");
        QTest::addColumn<int>("wanted");
        QTest::addColumn<int>("snapped");  // 0: refused, the piece stays
        // The limits apply to the wanted corner before it snaps: 119 is refused although 120 is
        // the nearest cell, while 3720, half a cell past the last column, still lands at 3320.
        const struct { int wanted, snapped; } leftCases[] = {
            {119, 0},     {120, 120},   {520, 120},   {521, 920},   {1320, 920}, {1321, 1720},
            {2120, 1720}, {2121, 2520}, {2920, 2520}, {2921, 3320}, {3700, 3320}, {3720, 3320},
            {3721, 0},    {-500, 0},
        };
        for (auto c : leftCases)
            QTest::addRow("1x1 Left %d", c.wanted) << 9 << true << c.wanted << c.snapped;
        const struct { int wanted, snapped; } topCases[] = {
            {119, 0}, {120, 120}, {520, 120}, {521, 920}, {2120, 1720}, {2121, 2520}, {2920, 2520}, {2921, 0},
        };
        for (auto c : topCases)
            QTest::addRow("1x1 Top %d", c.wanted) << 9 << false << c.wanted << c.snapped;
        // The whole piece has to fit after snapping: 3700 goes to the last column, at 3320, and a
        // second column would be off the board.
        QTest::newRow("2x1 Left 3700 is refused") << 7 << true << 3700 << 0;
        QTest::newRow("2x1 Left 2920 fits") << 7 << true << 2920 << 2520;
        QTest::newRow("1x2 Top 2520 is refused") << 4 << false << 2520 << 0;
        QTest::newRow("2x2 Top 1720 fits") << 3 << false << 1720 << 1720;
    }
    void dropOnTheBackground()
    {
        QFETCH(int, piece);
        QFETCH(bool, columns);
        QFETCH(int, wanted);
        QFETCH(int, snapped);
        EditingGame game;
        const auto before = game.positions();
        dropOnBackgroundAt(game.form, piece, columns ? wanted : 920, columns ? 920 : wanted, 50, 50);

        const CommandButton &placed = game.form.Command1[piece];
        if (snapped == 0) {
            QCOMPARE(game.positions(), before);
        } else {
            QCOMPARE(columns ? placed.Left : placed.Top, snapped);
            // Piece 9 starts at (3320, 2520), so for wanted Left 2921 the snapped value alone
            // would not show that it moved; this axis does.
            QCOMPARE(columns ? placed.Top : placed.Left, 920);
            QCOMPARE(game.form.ZOrder.backToFront().back(), piece);
        }
        QCOMPARE(game.form.DragStarted, 0);
    }

    void acceptedPieceComesToTheFrontAndRightPressSendsItBack()
    {
        EditingGame game;
        Form1 &form = game.form;
        game.grab(9, 400, 400);
        form.Command1_DragDrop(6, 400, 400);  // onto piece 6, its own corner
        QCOMPARE(form.Command1[9].Top, 1720);
        QCOMPARE(form.ZOrder.backToFront().back(), 9);
        QCOMPARE(form.ZOrder.backToFront().front(), kFondoBot);

        for (int button : {1, 4})
            form.Command1_MouseDown(9, button, 0, 10, 10);
        QCOMPARE(form.ZOrder.backToFront().back(), 9);

        form.Command1_MouseDown(9, 2, 0, 10, 10);
        // Piece 9 goes behind the other pieces but stays in front of kFondoBot, and the rest keep
        // their order.
        const std::vector<int> expected{kFondoBot, 9, 0, 1, 2, 3, 4, 5, 6, 7, 8};
        QCOMPARE(form.ZOrder.backToFront(), expected);
    }

    void anAbandonedDragLeavesNothingBehind()
    {
        EditingGame game;
        Form1 &form = game.form;
        game.grab(5, 700, 700);  // released off the board: no drop handler runs
        QCOMPARE(form.DragStarted, 1);

        // The new grab replaces both the piece and the grab point. From (10, 10) the drop at 810
        // is 800 down, 120 to 920; measured from the old 700 it would be 110 down and snap back to
        // 120.
        game.grab(2, 10, 10);
        QCOMPARE(form.DragPiece, 2);
        form.Command1_DragDrop(2, 10, 810);
        QCOMPARE(form.Command1[2].Top, 920);
        QCOMPARE(form.Command1[5].Top, 920);
        QCOMPARE(form.Command1[5].Left, 3320);
    }

    void aMovingPlacementEndsTheViewer()
    {
        EditingGame game;
        Form1 &form = game.form;
        form.Command2_Click();  // the viewer, back in play mode
        for (int step = 1; step <= 3; ++step)
            form.setHScroll1Value(step);
        // Opening the viewer left edit mode, so this click switches it on again for the drags
        // below.
        form.MnuPrepara_Click();

        game.grab(8, 100, 100);
        form.Command1_DragDrop(8, 100, 100);  // back onto its own cell: nothing moved
        QVERIFY(form.HScroll1.Enabled);

        dropOnBackgroundAt(form, 8, 120, 120, 100, 100);  // to the top-left corner
        QCOMPARE(form.Command1[8].Left, 120);
        QVERIFY(!form.HScroll1.Enabled);
        QCOMPARE(form.HScroll1.Value(), 3);
        // 4 is a single step on from 3, so it is the disabled bar that stops it and not the
        // refusal of jumps.
        form.setHScroll1Value(4);  // a disabled bar applies no step
        QCOMPARE(form.Command1[8].Left, 120);
    }
};

QTEST_APPLESS_MAIN(TestDragDrop)
#include "test_drag_drop.moc"
