// The occupancy grid and the location of a piece's top-left cell.
#include <QTest>

#include "support/fake_desktop.h"
#include "support/layouts.h"
#include "support/game_checks.h"

using namespace trabadillo;
using namespace trabadillo::testing;

class TestBoardModel : public QObject {
    Q_OBJECT

private slots:
    void startLayoutGrid()
    {
        LoadedGame game;
        const BoardGrid &board = game.form.Board;
        int walls = 0, covered = 0;
        for (int c = 0; c < kBoardColumns; ++c) {
            for (int r = 0; r < kBoardRows; ++r) {
                // The walls run round columns 0 to 6 and rows 0 to 5. Column 7 and row 6 lie
                // beyond them and stay empty.
                const bool ring = c <= 6 && r <= 5 && (c == 0 || c == 6 || r == 0 || r == 5);
                const bool outside = c == 7 || r == 6;
                if (ring)
                    QCOMPARE(board[c][r], kWall);
                if (outside)
                    QCOMPARE(board[c][r], kEmpty);
                walls += board[c][r] == kWall;
                covered += board[c][r] == kCovered;
            }
        }
        // The ring is 7 x 6 cells less the 5 x 4 inside it: 42 - 20 = 22. Of those 20 play cells
        // the pieces cover 18, which leaves the two empty ones checked below.
        QCOMPARE(walls, 22);
        QCOMPARE(covered, 18);
        QCOMPARE(board[4][2], kEmpty);
        QCOMPARE(board[4][3], kEmpty);
        QCOMPARE(emptyPlayCells(board), 2);
    }

    void locatePiece_data()
    {
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("top");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::newRow("start cell of piece 3") << 120 << 920 << 2 << 1;
        QTest::newRow("win cell of piece 3") << 2520 << 920 << 2 << 4;
        // Cells are 800 apart and the first starts at 120, so the row is (Top - 120) / 800 + 1,
        // rounded. 519 gives 1.499 and row 1; 520 gives exactly 1.5. Exact halves go to the even
        // number: 1.5 to 2, but 2.5 also to 2.
        QTest::newRow("Top 519 rounds down") << 120 << 519 << 1 << 1;
        QTest::newRow("Top 520 is 1.5, to even") << 120 << 520 << 2 << 1;
        QTest::newRow("Top 1320 is 2.5, to even") << 120 << 1320 << 2 << 1;
        QTest::newRow("Top 1321 rounds up") << 120 << 1321 << 3 << 1;
        QTest::newRow("Left 2120 is 3.5, to even") << 2120 << 120 << 1 << 4;
    }
    void locatePiece()
    {
        QFETCH(int, left);
        QFETCH(int, top);
        LoadedGame game;
        game.form.Command1[3].Left = left;
        game.form.Command1[3].Top = top;
        // LocatePiece takes no argument: it reads the piece from CurPiece, which must be set
        // first.
        game.form.CurPiece = 3;
        game.form.LocatePiece();
        QCOMPARE(game.form.CurLeft, left);
        QCOMPARE(game.form.CurTop, top);
        QFETCH(int, row);
        QFETCH(int, column);
        QCOMPARE(game.form.CurRow, row);
        QCOMPARE(game.form.CurCol, column);
    }

    void overlappingPiecesFreeCellsElsewhere()
    {
        LoadedGame game;
        game.form.Command1[9].Left = 3320;  // piece 9 onto piece 6
        game.form.Command1[9].Top = 1720;
        game.form.RebuildBoard();
        // Left 3320 and Top 1720 are column 5, row 3. Two pieces now share that cell, and the old
        // cell of piece 9, one row below, is free, so the empty cells go from 2 to 3.
        QCOMPARE(game.form.Board[5][3], kCovered);
        QCOMPARE(game.form.Board[5][4], kEmpty);
        QCOMPARE(emptyPlayCells(game.form.Board), 3);
    }

    // Only a bug could put a piece there: the rebuild stops there, and writes nothing beyond
    // the grid.
    void aPieceBeyondTheGridStopsTheRebuild()
    {
        LoadedGame game;
        game.form.Command1[2].Left = Int16(cellLeft(kBoardColumns));  // one column past the grid
        game.form.RebuildBoard();
        QCOMPARE(game.form.Board[1][1], kCovered);  // piece 0, marked before it
        QCOMPARE(game.form.Board[1][2], kEmpty);    // piece 3, never reached

        // Its probe looks only at cells of the grid: the one free way is back into it.
        game.form.Command1_Click(2);
        QCOMPARE(game.form.Command1[2].Left, cellLeft(kBoardColumns - 1));
    }

    void rebuildIsRepeatableAndClearsAMark()
    {
        LoadedGame game;
        const BoardGrid before = game.form.Board;
        game.form.Board[4][2] = kCovered;  // the marker click's temporary mark
        game.form.RebuildBoard();
        // The second rebuild shows that nothing adds up from one to the next.
        game.form.RebuildBoard();
        QVERIFY(game.form.Board == before);
    }

    void startPositionsAreTheDesignLayout()
    {
        LoadedGame game;
        const std::array<Int16, kPieceCount> &left = kStartLayout.left;
        const std::array<Int16, kPieceCount> &top = kStartLayout.top;
        QCOMPARE(game.form.InitLeft, left);
        QCOMPARE(game.form.InitTop, top);
        // Piece 4 can slide right from the start layout, so this click really moves it. The move
        // is sideways, so InitLeft is the one that would change if moves reached the stored start
        // positions.
        game.form.Command1_Click(4);
        QCOMPARE(game.form.InitLeft, left);
    }
};

QTEST_APPLESS_MAIN(TestBoardModel)
#include "test_board_model.moc"
