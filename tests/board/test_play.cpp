// Sliding pieces by clicking them, the two destination markers, the counter and the win.
#include <QTest>

#include <algorithm>

#include "core/saved_game/saved_game_format.h"
#include "support/fake_desktop.h"
#include "core/board/directions.h"
#include "core/board/position.h"
#include "core/board/sliding.h"
#include "support/game_checks.h"
#include "support/layouts.h"

using namespace trabadillo;
using namespace trabadillo::testing;

Q_DECLARE_METATYPE(trabadillo::PieceKind)
Q_DECLARE_METATYPE(trabadillo::Cell)

namespace {

const std::string kWinMessage = "Felicidades!!. Lo has logrado.";

// The position one move before the built-in solution's end: piece 3 above the win cell.
void setUpOneMoveFromWinning(Form1 &form)
{
    for (int i = 0; i < kPieceCount; ++i) {
        form.Command1[i].Left = kSolvedLayout.left[i];
        form.Command1[i].Top = kSolvedLayout.top[i];
    }
    form.Command1[3].Top = 120;
    form.RebuildBoard();
}

}  // namespace

class TestPlay : public QObject {
    Q_OBJECT

private slots:
    void probeCellsAreTheNewlyCoveredCells_data()
    {
        using Cells = std::vector<CellOffset>;
        QTest::addColumn<PieceKind>("kind");
        QTest::addColumn<int>("direction");
        QTest::addColumn<Cells>("cells");
        QTest::newRow("2x1 left") << PieceKind::Wide2x1 << 0 << Cells{{-1, 0}};
        QTest::newRow("2x1 right") << PieceKind::Wide2x1 << 1 << Cells{{2, 0}};
        QTest::newRow("2x1 up") << PieceKind::Wide2x1 << 2 << Cells{{0, -1}, {1, -1}};
        QTest::newRow("2x1 down") << PieceKind::Wide2x1 << 3 << Cells{{0, 1}, {1, 1}};
        QTest::newRow("2x2 left") << PieceKind::Square2x2 << 0 << Cells{{-1, 0}, {-1, 1}};
        QTest::newRow("2x2 right") << PieceKind::Square2x2 << 1 << Cells{{2, 0}, {2, 1}};
        QTest::newRow("2x2 up") << PieceKind::Square2x2 << 2 << Cells{{0, -1}, {1, -1}};
        QTest::newRow("2x2 down") << PieceKind::Square2x2 << 3 << Cells{{0, 2}, {1, 2}};
        QTest::newRow("1x2 left") << PieceKind::Tall1x2 << 0 << Cells{{-1, 0}, {-1, 1}};
        QTest::newRow("1x2 right") << PieceKind::Tall1x2 << 1 << Cells{{1, 0}, {1, 1}};
        QTest::newRow("1x2 up") << PieceKind::Tall1x2 << 2 << Cells{{0, -1}};
        QTest::newRow("1x2 down") << PieceKind::Tall1x2 << 3 << Cells{{0, 2}};
        QTest::newRow("1x1 left") << PieceKind::Small1x1 << 0 << Cells{{-1, 0}};
        QTest::newRow("1x1 right") << PieceKind::Small1x1 << 1 << Cells{{1, 0}};
        QTest::newRow("1x1 up") << PieceKind::Small1x1 << 2 << Cells{{0, -1}};
        QTest::newRow("1x1 down") << PieceKind::Small1x1 << 3 << Cells{{0, 1}};
    }
    void probeCellsAreTheNewlyCoveredCells()
    {
        QFETCH(PieceKind, kind);
        QFETCH(int, direction);
        QFETCH(std::vector<CellOffset>, cells);
        const CellList probe = probeCells(kind, direction);
        QCOMPARE(std::vector<CellOffset>(probe.begin(), probe.end()), cells);
    }

    // The one rule a click, the reader's texts and the arrow keys ask: every cell newly covered
    // must be free, as the asker counts free cells. Piece 1 is wide (its top-left cell at
    // column 3, row 1), piece 4 tall (column 3, rows 2 and 3), piece 3 the big one.
    void aPieceSlidesWhenEveryNewlyCoveredCellIsFree_data()
    {
        using Cells = std::vector<Cell>;
        QTest::addColumn<int>("piece");
        QTest::addColumn<Cell>("at");
        QTest::addColumn<Cells>("free");
        QTest::addColumn<std::vector<int>>("ways");
        QTest::newRow("nothing free") << 4 << Cell{3, 2} << Cells{} << std::vector<int>{};
        QTest::newRow("tall up: one cell") << 4 << Cell{3, 2} << Cells{{3, 1}} << std::vector<int>{kUp};
        QTest::newRow("tall left: one of two cells") << 4 << Cell{3, 2} << Cells{{2, 2}} << std::vector<int>{};
        QTest::newRow("tall left: both cells") << 4 << Cell{3, 2} << Cells{{2, 2}, {2, 3}} << std::vector<int>{kLeft};
        QTest::newRow("wide down: both cells") << 1 << Cell{3, 1} << Cells{{3, 2}, {4, 2}} << std::vector<int>{kDown};
        QTest::newRow("wide: right and up") << 1 << Cell{3, 2} << Cells{{5, 2}, {3, 1}, {4, 1}}
                                            << std::vector<int>{kRight, kUp};
        QTest::newRow("big down: cells it already covers do not count") << 3 << Cell{1, 2} << Cells{{1, 4}, {2, 4}}
                                                                        << std::vector<int>{kDown};
    }
    void aPieceSlidesWhenEveryNewlyCoveredCellIsFree()
    {
        QFETCH(int, piece);
        QFETCH(Cell, at);
        QFETCH(std::vector<Cell>, free);
        QFETCH(std::vector<int>, ways);
        const CellIsFree isFree = [&free](int column, int row) {
            return std::find(free.begin(), free.end(), Cell{column, row}) != free.end();
        };
        QCOMPARE(slideDirections(piece, at, isFree), ways);
        QVERIFY(!canSlide(piece, at, 4, [](int, int) { return true; }));  // no such direction
    }

    // A position counts a cell free when it lies on the board and no piece covers it: at the
    // start piece 6 (column 5, row 3) may go only left, and the edge stops piece 9.
    void aPositionsFreeCellsAreOnTheBoardAndUncovered()
    {
        const Position start = positionOf(kStartLayout);
        QCOMPARE(freeDirections(start, 6), std::vector<int>{kLeft});
        QCOMPARE(freeDirections(start, 9), std::vector<int>{});
        QCOMPARE(freeDirections(start, 3), std::vector<int>{});
        Position moved = afterMove(start, 6, kLeft);
        QCOMPARE(freeDirections(moved, 6), (std::vector<int>{kRight, kUp}));
    }

    void clickInStartLayout_data()
    {
        QTest::addColumn<int>("piece");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("top");
        QTest::addColumn<int>("steps");
        QTest::newRow("4 slides right") << 4 << 2520 << 920 << 1;
        QTest::newRow("5 slides left") << 5 << 2520 << 920 << 1;
        QTest::newRow("6 slides left") << 6 << 2520 << 1720 << 1;
        QTest::newRow("0 is stuck") << 0 << 120 << 120 << 0;
        QTest::newRow("1 is stuck") << 1 << 1720 << 120 << 0;
        QTest::newRow("2 is stuck") << 2 << 3320 << 120 << 0;
        QTest::newRow("3 is stuck") << 3 << 120 << 920 << 0;
        QTest::newRow("7 is stuck") << 7 << 120 << 2520 << 0;
        QTest::newRow("8 is stuck") << 8 << 1720 << 2520 << 0;
        QTest::newRow("9 is stuck") << 9 << 3320 << 2520 << 0;
    }
    void clickInStartLayout()
    {
        QFETCH(int, piece);
        LoadedGame game;
        Form1 &form = game.form;
        form.HScroll1.Enabled = true;
        form.Command2.Enabled = false;
        game.takeEffects();

        form.Command1_Click(piece);

        QFETCH(int, left);
        QFETCH(int, top);
        QFETCH(int, steps);
        QCOMPARE(form.Command1[piece].Left, left);
        QCOMPARE(form.Command1[piece].Top, top);
        QCOMPARE(form.Steps, steps);
        QCOMPARE(form.Label3.Caption, std::to_string(steps));
        QVERIFY(!form.Image1[0].Visible && !form.Image1[1].Visible);
        QVERIFY(!form.HScroll1.Enabled);
        QVERIFY(form.Command2.Enabled);
        QVERIFY(game.takeEffects().focusToCommand2);
        QVERIFY(game.messageBoxes.shown.empty());
    }

    void twoDestinationsThenAMarker_data()
    {
        QTest::addColumn<int>("marker");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("top");
        QTest::newRow("Image1(1) takes 6 up") << 1 << 3320 << 920;
        QTest::newRow("Image1(0) takes 6 left") << 0 << 2520 << 1720;
    }
    void twoDestinationsThenAMarker()
    {
        LoadedGame game;
        Form1 &form = game.form;
        offerSixLeftOrUp(form);

        QCOMPARE(form.Command1[6].Left, 3320);
        QCOMPARE(form.Command1[6].Top, 1720);
        QCOMPARE(form.Steps, 1);
        QVERIFY(form.Image1[0].Visible && form.Image1[1].Visible);
        QCOMPARE(std::pair(form.Image1[0].Left, form.Image1[0].Top), std::pair(2520, 1720));
        QCOMPARE(std::pair(form.Image1[1].Left, form.Image1[1].Top), std::pair(3320, 920));
        QCOMPARE(form.PendingPiece, 6);

        QFETCH(int, marker);
        form.Image1_Click(marker);

        QFETCH(int, left);
        QFETCH(int, top);
        QCOMPARE(form.Command1[6].Left, left);
        QCOMPARE(form.Command1[6].Top, top);
        QVERIFY(!form.Image1[0].Visible && !form.Image1[1].Visible);
        QCOMPARE(form.Steps, 2);
        QCOMPARE(form.Label3.Caption, "2");
        QCOMPARE(emptyPlayCells(form.Board), 2);  // the temporary mark is gone with the rebuild
    }

    // With piece 6 at column 5, row 3 and the markers at (4, 3) and (5, 2), Left and Up choose
    // as the markers' clicks do; Right and Down are taken and do nothing.
    void arrowKeysChooseADestination_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("left");  // where piece 6 ends up
        QTest::addColumn<int>("top");
        QTest::newRow("Left") << kKeyLeft << 2520 << 1720;
        QTest::newRow("Up") << kKeyUp << 3320 << 920;
        QTest::newRow("Right") << kKeyRight << 3320 << 1720;
        QTest::newRow("Down") << kKeyDown << 3320 << 1720;
    }
    void arrowKeysChooseADestination()
    {
        QFETCH(int, key);
        QFETCH(int, left);
        QFETCH(int, top);
        LoadedGame game;
        Form1 &form = game.form;
        int keyCode = key;
        form.Form_KeyDown(keyCode, 0);
        QCOMPARE(keyCode, key);  // no choice open: the key goes on to the control

        offerSixLeftOrUp(form);
        game.takeEffects();
        keyCode = key;
        form.Form_KeyDown(keyCode, 0);
        QCOMPARE(keyCode, 0);
        QCOMPARE(std::pair(form.Command1[6].Left, form.Command1[6].Top), std::pair(left, top));
        const bool moved = left != 3320 || top != 1720;
        QCOMPARE(form.Steps, moved ? 2 : 1);
        QCOMPARE(form.Image1[0].Visible, !moved);
        QVERIFY(!game.takeEffects().focusToCommand2);  // the arrow leaves the focus where it is
        QVERIFY(form.Command2.Enabled);

        keyCode = kKeyLeft + kKeyRight;  // not an arrow
        form.Form_KeyDown(keyCode, 0);
        QCOMPARE(keyCode, kKeyLeft + kKeyRight);
    }

    // Space or Enter on a piece is its click, but leaves the focus on it: a second press acts on
    // the same piece, where the mouse's click hands the focus to "Solución".
    void aPressByKeysKeepsTheFocus()
    {
        LoadedGame game;
        Form1 &form = game.form;
        form.Command2.Enabled = false;
        game.takeEffects();
        form.clickPieceByKeys(4);
        QCOMPARE(std::pair(form.Command1[4].Left, form.Steps), std::pair(2520, Int16(1)));
        QVERIFY(form.Command2.Enabled);
        QVERIFY(!game.takeEffects().focusToCommand2);
        form.clickPieceByKeys(4);
        QCOMPARE(std::pair(form.Command1[4].Left, form.Steps), std::pair(1720, Int16(2)));
        QVERIFY(!game.takeEffects().focusToCommand2);
        form.Command1_Click(4);
        QVERIFY(game.takeEffects().focusToCommand2);
    }

    void anotherClickEndsTheChoice()
    {
        LoadedGame game;
        Form1 &form = game.form;
        offerSixLeftOrUp(form);
        form.Command1_Click(0);
        QVERIFY(!form.Image1[0].Visible && !form.Image1[1].Visible);
        form.Command1_Click(6);
        QVERIFY(form.Image1[0].Visible && form.Image1[1].Visible);
        QCOMPARE(std::pair(form.Image1[0].Left, form.Image1[0].Top), std::pair(2520, 1720));
        QCOMPARE(form.Steps, 1);
    }

    // After a few moves, a click on a piece: it slides at once where one way is free (in a
    // line of two free cells, or a whole side of the big piece) and stays where a side is only
    // half free; no marker is offered either way.
    void aClickAfterAFewMoves_data()
    {
        QTest::addColumn<QList<int>>("before");  // the pieces clicked first; -1 and -2 are the markers 0 and 1
        QTest::addColumn<int>("piece");
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<int>("steps");
        // 5 left, 6 offered, 6 left: the empty cells are (5, 2) above (5, 3).
        QTest::newRow("one free way in a line: 2 down") << QList<int>{5, 6, -1} << 2 << QPoint(3320, 920) << 3;
        // 5 left, 6 up: (4, 3) is free beside 4, but (4, 2) is not.
        QTest::newRow("half a side free: 4 stays") << QList<int>{5, 6, -2} << 4 << QPoint(1720, 920) << 2;
        // 4 right frees (3, 2) and (3, 3).
        QTest::newRow("a whole side free: the big piece goes") << QList<int>{4} << 3 << QPoint(920, 920) << 2;
    }
    void aClickAfterAFewMoves()
    {
        QFETCH(QList<int>, before);
        QFETCH(int, piece);
        QFETCH(QPoint, to);
        QFETCH(int, steps);
        LoadedGame game;
        Form1 &form = game.form;
        for (int click : before)
            click < 0 ? form.Image1_Click(-click - 1) : form.Command1_Click(click);
        form.Command1_Click(piece);
        QCOMPARE(QPoint(form.Command1[piece].Left, form.Command1[piece].Top), to);
        QVERIFY(!form.Image1[0].Visible && !form.Image1[1].Visible);
        QCOMPARE(form.Steps, steps);
    }

    void winMessageOnEveryPlayClickAtTheGoal()
    {
        LoadedGame game;
        Form1 &form = game.form;
        setUpOneMoveFromWinning(form);
        form.Steps = 171;
        std::vector<std::string> counterWhileShown;
        game.messageBoxes.whileShown = [&] {
            counterWhileShown.push_back(form.Label3.Caption);
            QVERIFY(!form.Command2.Enabled);  // "Solución" comes back only afterwards
        };

        form.Command2.Enabled = false;
        form.Command1_Click(3);
        QCOMPARE(form.Command1[3].Top, 920);
        form.Command2.Enabled = false;
        form.Command1_Click(0);  // moves nothing, still at the goal

        const std::vector<ShownBox> expected(2, ShownBox{ShownBox::Notice, kWinMessage});
        QCOMPARE(game.messageBoxes.shown, expected);
        QCOMPARE(counterWhileShown, (std::vector<std::string>{"172", "172"}));
        QCOMPARE(form.Steps, 172);
        QVERIFY(form.Command2.Enabled);
    }

    // The built-in solution played by hand: a click on the piece, and where it offers two
    // destinations, a click on the marker of the cell the move goes to.
    void playingTheSolutionByHandWins()
    {
        LoadedGame game;
        Form1 &form = game.form;
        for (int step = 1; step <= kSolutionSteps; ++step) {
            const std::string &move = form.Solution[step];
            const int piece = move[0] - '0';
            const int direction = directionOfLetter(move[1]);
            const CellOffset offset = kDirections[direction].step;
            const int left = form.Command1[piece].Left + offset.dc * kCellSize;
            const int top = form.Command1[piece].Top + offset.dr * kCellSize;
            form.Command1_Click(piece);
            if (form.Image1[0].Visible) {
                // The marker on the cell that the piece's leading edge moves into.
                const int edgeLeft = direction == kRight ? left + form.Command1[piece].Width - kCellSize : left;
                const int edgeTop = direction == kDown ? top + form.Command1[piece].Height - kCellSize : top;
                const int marker = form.Image1[0].Left == edgeLeft && form.Image1[0].Top == edgeTop ? 0 : 1;
                form.Image1_Click(marker);
            }
            QCOMPARE(std::pair(form.Command1[piece].Left, form.Command1[piece].Top), std::pair(left, top));
            QCOMPARE(form.Steps, step);
            QCOMPARE(game.messageBoxes.shown.size(), step == kSolutionSteps ? 1u : 0u);
        }
        QCOMPARE(game.messageBoxes.shown[0].text, kWinMessage);
    }

    void counterStopsAtItsTop()
    {
        LoadedGame game;
        game.form.Steps = 32766;
        game.form.Command1_Click(4);
        game.form.Command1_Click(4);
        QCOMPARE(game.form.Command1[4].Left, 1720);  // both moves were made
        QCOMPARE(game.form.Steps, 32767);
        QCOMPARE(game.form.Label3.Caption, "32767");
    }

    void clickInEditModeOnlyStopsTheViewer()
    {
        LoadedGame game;
        Form1 &form = game.form;
        form.MnuPrepara.Caption = kEditModeCaption;
        form.HScroll1.Enabled = true;
        form.Command2.Enabled = false;
        const auto before = game.positions();
        form.Command1_Click(4);
        QVERIFY(!form.HScroll1.Enabled);
        QVERIFY(!form.Command2.Enabled);
        QCOMPARE(game.positions(), before);
        QCOMPARE(form.Steps, 0);
    }
};

QTEST_APPLESS_MAIN(TestPlay)
#include "test_play.moc"
