// Switching edit mode on and off, and the refusal to leave it while pieces overlap.
#include <QTest>

#include <algorithm>

#include "support/fake_desktop.h"
#include "support/game_checks.h"

using namespace trabadillo;
using namespace trabadillo::testing;

namespace {

const std::string kOverlapMessage = "No puede haber fichas superpuestas.";

}  // namespace

class TestEditMode : public QObject {
    Q_OBJECT

private slots:
    void onAndStraightOffAgain()
    {
        LoadedGame game;
        game.form.MnuPrepara_Click();
        CHECKED(verifyEditMode(game.form));
        game.form.MnuPrepara_Click();
        CHECKED(verifyPlayMode(game.form));
        QVERIFY(game.messageBoxes.shown.empty());
    }

    void overlapKeepsEditModeAsItWas()
    {
        LoadedGame game;
        Form1 &form = game.form;
        form.MnuPrepara_Click();
        dropOnBackgroundAt(form, 9, 3320, 1720);  // onto piece 6
        QCOMPARE(form.Command1[9].Top, 1720);
        const auto placed = game.positions();
        const auto stacking = form.ZOrder.backToFront();

        form.MnuPrepara_Click();

        QCOMPARE(game.messageBoxes.shown, (std::vector<ShownBox>{{ShownBox::Notice, kOverlapMessage}}));
        CHECKED(verifyEditMode(form));
        QCOMPARE(game.positions(), placed);
        QVERIFY(form.ZOrder.backToFront() == stacking);
        QCOMPARE(form.Board[5][4], kEmpty);  // the grid now describes the overlap

        form.MnuPrepara_Click();  // as often as the player likes
        QCOMPARE(game.messageBoxes.shown.size(), 2u);

        dropOnBackgroundAt(form, 9, 3320, 2520);  // back to a free cell
        form.MnuPrepara_Click();
        CHECKED(verifyPlayMode(form));
        QCOMPARE(game.messageBoxes.shown.size(), 2u);
        QCOMPARE(form.Board[5][4], kCovered);
    }

    void playGoesOnFromTheEditedPositionWithTheSameCount()
    {
        LoadedGame game;
        Form1 &form = game.form;
        form.Command1_Click(4);
        form.Command1_Click(4);
        form.MnuPrepara_Click();
        form.Command1_Click(5);  // no move while editing
        QCOMPARE(form.Command1[5].Left, 3320);
        dropOnBackgroundAt(form, 5, 2520, 920);  // by hand into the gap instead
        form.MnuPrepara_Click();
        CHECKED(verifyPlayMode(form));
        QCOMPARE(form.Steps, 2);
        QCOMPARE(form.Label3.Caption, "2");
        form.Command1_Click(2);  // the rebuilt grid has (5, 2) free below piece 2
        QCOMPARE(form.Command1[2].Top, 920);
        QCOMPARE(form.Label3.Caption, "3");
    }

    void aWonPositionIsAcceptedWithoutAMessage()
    {
        LoadedGame game;
        Form1 &form = game.form;
        form.MnuPrepara_Click();
        // Piece 3 into the goal: clear its cells first by stacking 4, 5 and 6 elsewhere.
        dropOnBackgroundAt(form, 5, 1720, 920);   // onto piece 4's top cell
        dropOnBackgroundAt(form, 6, 1720, 1720);  // onto piece 4's bottom cell
        dropOnBackgroundAt(form, 3, 2520, 920);
        dropOnBackgroundAt(form, 4, 120, 920);    // into piece 3's old cells, with
        dropOnBackgroundAt(form, 5, 920, 920);    // 5 and 6 beside it
        dropOnBackgroundAt(form, 6, 920, 1720);
        QCOMPARE(std::pair(form.Command1[3].Left, form.Command1[3].Top), std::pair(2520, 920));
        form.MnuPrepara_Click();
        CHECKED(verifyPlayMode(form));
        QVERIFY(game.messageBoxes.shown.empty());
        form.Command1_Click(0);
        QCOMPARE(game.messageBoxes.shown.size(), 1u);
        QCOMPARE(game.messageBoxes.shown[0].text, "Felicidades!!. Lo has logrado.");
    }

    void switchingOnCancelsAPendingChoice()
    {
        LoadedGame game;
        Form1 &form = game.form;
        offerSixLeftOrUp(form);
        QVERIFY(form.Image1[0].Visible && form.Image1[1].Visible);
        form.MnuPrepara_Click();
        QVERIFY(!form.Image1[0].Visible && !form.Image1[1].Visible);
    }

    // Switch access and voice control ask a piece for its keys by name: each moves the piece a
    // cell the way it says, or sends it behind, as its key does; play mode offers none.
    void thePieceKeysByName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("rows");
        QTest::newRow("left") << "Mover a la izquierda" << -1 << 0;
        QTest::newRow("right") << "Mover a la derecha" << 1 << 0;
        QTest::newRow("up") << "Mover arriba" << 0 << -1;
        QTest::newRow("down") << "Mover abajo" << 0 << 1;
        QTest::newRow("behind") << "Poner detrás de las demás" << 0 << 0;
    }
    void thePieceKeysByName()
    {
        QFETCH(QString, name);
        QFETCH(int, columns);
        QFETCH(int, rows);
        LoadedGame game;
        Form1 &form = game.form;
        QVERIFY(form.pieceKeys().empty());
        form.MnuPrepara_Click();
        const auto keys = form.pieceKeys();
        QCOMPARE(keys.size(), 5u);
        const auto key = std::find_if(keys.begin(), keys.end(),
                                      [&](const Form1::PieceKey &k) { return k.name == name.toStdString(); });
        QVERIFY(key != keys.end());
        // Piece 4 stands in the middle of the board: there is a cell beyond it every way.
        const int left = form.Command1[4].Left;
        const int top = form.Command1[4].Top;
        int code = key->KeyCode;
        form.Command1_KeyDown(4, code, key->Shift);
        QCOMPARE(code, 0);  // taken
        QCOMPARE(form.Command1[4].Left, left + columns * kCellSize);
        QCOMPARE(form.Command1[4].Top, top + rows * kCellSize);
        if (columns == 0 && rows == 0) {
            const auto &order = form.ZOrder.backToFront();
            QCOMPARE(*std::find_if(order.begin(), order.end(), [](int control) { return control != kFondoBot; }), 4);
        }
    }
};

QTEST_APPLESS_MAIN(TestEditMode)
#include "test_edit_mode.moc"
