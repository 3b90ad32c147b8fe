// What a screen reader is told right after each action of the player: the move, the choice of
// two destinations, a piece that cannot move, a step of the solution, edit mode's placements,
// and the saved game's commands.
#include <QTest>

#include <functional>

#include "core/board/directions.h"
#include "core/texts/spoken_reports.h"
#include "support/fake_desktop.h"
#include "support/game_checks.h"
#include "support/layouts.h"

using namespace trabadillo;
using namespace trabadillo::testing;

namespace {

using Action = std::function<void(Game &)>;

// Sends a key the way a piece gets it: the form sees it first and sets the code to 0 if it takes
// it, and only a code still standing goes on to the piece. A plain P, for instance, comes back as
// 0 and goes no further.
void key(Game &game, int piece, int code, int shift)
{
    int keyCode = code;
    game.form.Form_KeyDown(keyCode, shift);
    if (keyCode != 0)
        game.form.Command1_KeyDown(piece, keyCode, shift);
}

// Stops at the form, because the choice between two destinations is settled there, whichever piece
// is meant.
void chooseByArrow(Game &game, int code)
{
    int keyCode = code;
    game.form.Form_KeyDown(keyCode, 0);
}

}  // namespace

// Lets addColumn and QFETCH carry a std::function. The macro specialises a Qt template, so it has
// to stand in the global namespace, after the unnamed one has closed.
Q_DECLARE_METATYPE(Action)

class TestAnnouncements : public QObject {
    Q_OBJECT

private slots:
    // Each action from the start layout, with what it leads to first and the sentence it
    // ends with.
    void eachActionIsSaid_data()
    {
        QTest::addColumn<Action>("before");
        QTest::addColumn<Action>("action");
        QTest::addColumn<QString>("said");
        const Action nothing = [](Game &) {};
        const Action edit = [](Game &game) { game.form.MnuPrepara_Click(); };
        const Action viewer = [](Game &game) { game.form.Command2_Click(); };

        QTest::newRow("a move") << nothing << Action([](Game &g) { g.form.Command1_Click(5); })
                                << "Ficha 5 a columna 4, fila 2. Pasos: 1";
        QTest::newRow("a big piece's move")
            << Action([](Game &g) { g.form.Command1_Click(4); }) << Action([](Game &g) { g.form.Command1_Click(3); })
            << "Ficha 3 a columnas 2 y 3, filas 2 y 3. Pasos: 2";
        QTest::newRow("a piece that cannot move") << nothing << Action([](Game &g) { g.form.Command1_Click(0); })
                                                  << "Ficha 0 no puede moverse.";
        QTest::newRow("two destinations")
            << Action([](Game &g) { g.form.Command1_Click(5); }) << Action([](Game &g) { g.form.Command1_Click(6); })
            << "Ficha 6: arriba, a columna 5, fila 2, o a la izquierda, a columna 4, fila 3. Elige con una flecha.";
        QTest::newRow("the arrow's choice") << Action([](Game &g) { offerSixLeftOrUp(g.form); })
                                            << Action([](Game &g) { chooseByArrow(g, kKeyUp); })
                                            << "Ficha 6 a columna 5, fila 2. Pasos: 2";
        QTest::newRow("an arrow beside the choice, which still waits")
            << Action([](Game &g) { offerSixLeftOrUp(g.form); }) << Action([](Game &g) { chooseByArrow(g, kKeyDown); })
            << "Ficha 6: arriba, a columna 5, fila 2, o a la izquierda, a columna 4, fila 3. Elige con una flecha.";
        QTest::newRow("the marker's choice") << Action([](Game &g) { offerSixLeftOrUp(g.form); })
                                             << Action([](Game &g) { g.form.Image1_Click(0); })
                                             << "Ficha 6 a columna 4, fila 3. Pasos: 2";

        QTest::newRow("the viewer's start") << Action([](Game &g) { g.form.Command1_Click(5); }) << viewer
                                            << "Solución: las fichas vuelven a la salida. Pasos: 0";
        QTest::newRow("a step forward") << viewer << Action([](Game &g) { g.form.setHScroll1Value(1); })
                                        << "Paso 1 de 172: Ficha 6 a la izquierda";
        QTest::newRow("a step back")
            << Action([](Game &g) {
                   g.form.Command2_Click();
                   g.form.setHScroll1Value(1);
                   g.form.setHScroll1Value(2);
               })
            << Action([](Game &g) { g.form.setHScroll1Value(1); }) << "Paso 1 de 172: Ficha 9 abajo";

        QTest::newRow("edit mode") << nothing << edit
                                   << "Editando. Control y una flecha mueven la ficha; Mayúsculas y F10 la ponen "
                                      "detrás de las demás.";
        QTest::newRow("a placement onto a piece") << edit << Action([](Game &g) { key(g, 3, kKeyRight, kCtrlMask); })
                                                  << "Ficha 3 a columnas 2 y 3, filas 2 y 3, sobre la ficha 4";
        QTest::newRow("a placement on free cells") << edit << Action([](Game &g) { key(g, 5, kKeyLeft, kCtrlMask); })
                                                   << "Ficha 5 a columna 4, fila 2";
        QTest::newRow("past the edge") << edit << Action([](Game &g) { key(g, 9, kKeyDown, kCtrlMask); })
                                       << "Ficha 9 no sale del tablero.";
        QTest::newRow("a drop by the mouse")
            << edit << Action([](Game &g) { dropOnBackgroundAt(g.form, 6, 2520, 920, 300, 200); })
            << "Ficha 6 a columna 4, fila 2";
        QTest::newRow("sent behind") << edit << Action([](Game &g) { key(g, 3, kKeyF10, kShiftMask); })
                                     << "Ficha 3 detrás de las demás.";
        QTest::newRow("back to play") << Action([](Game &g) {
            g.form.Command1_Click(5);
            g.form.MnuPrepara_Click();
        }) << edit << "Fin de la edición. Pasos: 1";

        QTest::newRow("P in edit mode, a piece on another")
            << Action([](Game &g) {
                   g.form.MnuPrepara_Click();
                   key(g, 6, kKeyLeft, kCtrlMask);
                   key(g, 6, kKeyLeft, kCtrlMask);
               })
            << Action([](Game &g) { key(g, 6, kKeyP, 0); })
            << "Pasos: 0. Casillas libres: columna 4, fila 2; columna 4, fila 3; columna 5, fila 3. "
               "Grande: ficha 3, columnas 1 y 2, filas 2 y 3. "
               "Anchas: ficha 0, columnas 1 y 2, fila 1; ficha 1, columnas 3 y 4, fila 1; "
               "ficha 7, columnas 1 y 2, fila 4; ficha 8, columnas 3 y 4, fila 4. "
               "Alta: ficha 4, columna 3, filas 2 y 3. "
               "Pequeñas: ficha 2, columna 5, fila 1; ficha 5, columna 5, fila 2; "
               "ficha 6, columna 3, fila 3, sobre la ficha 4; ficha 9, columna 5, fila 4.";

        QTest::newRow("a save") << nothing << Action([](Game &g) {
            g.messageBoxes.answers = {true};
            g.form.MnuSave_Click();
        }) << "Partida guardada.";
        QTest::newRow("a load") << Action([](Game &g) { g.savedGame.contents = kSolvedFile; }) << Action([](Game &g) {
            g.messageBoxes.answers = {true};
            g.form.MnuLoad_Click();
        }) << "Partida cargada. Pasos: 172";
        QTest::newRow("a restart") << Action([](Game &g) { g.form.Command1_Click(5); }) << Action([](Game &g) {
            g.messageBoxes.answers = {true};
            g.form.MnuRestart_Click();
        }) << "Partida reiniciada. Pasos: 0";
    }
    void eachActionIsSaid()
    {
        QFETCH(Action, before);
        QFETCH(Action, action);
        QFETCH(QString, said);
        LoadedGame game;
        before(game);
        game.takeEffects();
        action(game);
        QCOMPARE(QString::fromStdString(game.takeEffects().sentence.value_or("nothing")), said);
    }

    // What changes nothing on the board says nothing new: a refused jump of the scrollbar, a
    // question answered "No", a failed save or load, edit mode refused while pieces overlap,
    // a click in edit mode.
    void refusalsSayNothingNew_data()
    {
        QTest::addColumn<Action>("before");
        QTest::addColumn<Action>("action");
        QTest::addColumn<QString>("notice");
        const Action viewer = [](Game &g) {
            g.form.Command2_Click();
            g.form.setHScroll1Value(1);
        };
        QTest::newRow("a jump") << viewer << Action([](Game &g) { g.form.setHScroll1Value(5); }) << "";
        QTest::newRow("a question answered No") << Action([](Game &) {}) << Action([](Game &g) {
            g.messageBoxes.answers = {false};
            g.form.MnuRestart_Click();
        }) << "";
        QTest::newRow("a failed save") << Action([](Game &g) { g.savedGame.failWrites = true; }) << Action([](Game &g) {
            g.messageBoxes.answers = {true};
            g.form.MnuSave_Click();
        }) << "No se pudo guardar la partida.";
        QTest::newRow("no saved game") << Action([](Game &) {}) << Action([](Game &g) {
            g.messageBoxes.answers = {true};
            g.form.MnuLoad_Click();
        }) << "No hay ninguna partida guardada.";
        QTest::newRow("overlapping pieces") << Action([](Game &g) {
            g.form.MnuPrepara_Click();
            key(g, 3, kKeyRight, kCtrlMask);
        }) << Action([](Game &g) { g.form.MnuPrepara_Click(); }) << "No puede haber fichas superpuestas.";
        QTest::newRow("a click in edit mode") << Action([](Game &g) { g.form.MnuPrepara_Click(); })
                                              << Action([](Game &g) { g.form.Command1_Click(5); }) << "";
    }
    // P tells the position and changes nothing; with Ctrl or Shift it is no question.
    void thePositionKeyChangesNothing()
    {
        LoadedGame game;
        offerSixLeftOrUp(game.form);
        const SavedPosition before = game.form.savedPosition();
        game.takeEffects();
        for (int shift : {kShiftMask, kCtrlMask}) {
            int code = kKeyP;
            game.form.Form_KeyDown(code, shift);
            QCOMPARE(code, kKeyP);
        }
        QVERIFY(!game.takeEffects().sentence);
        int code = kKeyP;
        game.form.Form_KeyDown(code, 0);
        QCOMPARE(code, 0);
        QVERIFY(game.takeEffects().sentence.value_or("").starts_with("Pasos: 1. Casillas libres: columna 4, fila 3; columna 5, fila 2."));
        QVERIFY(game.form.savedPosition() == before);
        QVERIFY(game.form.Image1[0].Visible && game.form.Image1[1].Visible);  // the choice still waits
    }

    // In edit mode a piece is described with what it lies on, and the piece beneath it without
    // it; in play with where it can slide.
    void aPieceIsDescribedWithWhatItLiesOn()
    {
        LoadedGame game;
        QCOMPARE(pieceDescription(game.form, 6), "pequeña, 1 por 1; columna 5, fila 3; puede ir a la izquierda");
        game.form.MnuPrepara_Click();
        key(game, 6, kKeyLeft, kCtrlMask);
        key(game, 6, kKeyLeft, kCtrlMask);
        QCOMPARE(pieceDescription(game.form, 6), "pequeña, 1 por 1; columna 3, fila 3; sobre la ficha 4");
        QCOMPARE(pieceDescription(game.form, 4), "alta, 1 por 2; columna 3, filas 2 y 3");
        key(game, 6, kKeyF10, kShiftMask);  // behind the others: now 4 lies on 6
        QCOMPARE(pieceDescription(game.form, 6), "pequeña, 1 por 1; columna 3, fila 3");
        QCOMPARE(pieceDescription(game.form, 4), "alta, 1 por 2; columna 3, filas 2 y 3; sobre la ficha 6");
    }

    void refusalsSayNothingNew()
    {
        QFETCH(Action, before);
        QFETCH(Action, action);
        QFETCH(QString, notice);
        LoadedGame game;
        before(game);
        game.takeEffects();
        action(game);
        QVERIFY(!game.takeEffects().sentence);
        if (!notice.isEmpty())  // the box says it, as the game always did
            QCOMPARE(QString::fromStdString(game.messageBoxes.shown.back().text), notice);
    }

    // Every step of the built-in solution says the piece and the way it went on the board,
    // forward and back, as the pieces' positions show it.
    void everyStepOfTheSolutionSaysItsMove()
    {
        LoadedGame game;
        game.form.Command2_Click();
        auto check = [&game](int step) {
            const Position before = game.form.position();
            game.form.setHScroll1Value(step);
            const Position after = game.form.position();
            int moved = -1;
            for (int i = 0; i < kPieceCount; ++i)
                if (!(before.pieces[i] == after.pieces[i]))
                    moved = i;
            QVERIFY(moved >= 0);
            const Cell from = before.pieces[moved];
            const Cell to = after.pieces[moved];
            const int direction = to.column < from.column ? kLeft : to.column > from.column ? kRight
                                : to.row < from.row ? kUp : kDown;
            QCOMPARE(game.takeEffects().sentence, spokenSolutionStep(step, moved, direction));
        };
        for (int step = 1; step <= kSolutionSteps; ++step)
            CHECKED(check(step));
        for (int step = kSolutionSteps - 1; step >= 0; --step)
            CHECKED(check(step));
    }
};

QTEST_APPLESS_MAIN(TestAnnouncements)
#include "test_announcements.moc"
