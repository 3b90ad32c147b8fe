// The game with a screen reader listening, on a desktop with the accessibility bus up: its real
// boxes open and go at once, as with no reader, so every key typed acts where it would (on the
// box once it is asked for, on the board once it is answered); a lit menu bar that lets the
// keys go tells the reader where they go.
#include <QTest>

#include <algorithm>
#include <vector>

#include <QAccessible>
#include <QElapsedTimer>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTimer>
#include <QWindow>

#include "qt/desktop/qt_message_boxes.h"
#include "qt/main_window/main_window_view.h"
#include "qt/widgets/graphical_button.h"
#include "qt/reader/spoken_notice.h"
#include "support/fake_desktop.h"
#include "support/window_parts.h"

using namespace trabadillo;
using namespace trabadillo::testing;

namespace {

// The main window with Qt's own boxes, shown and active, with piece 6 focused.
struct GameWithRealBoxes {
    QtMessageBoxes boxes;
    RecordingShell shell;
    RecordingAboutWindow about;
    RecordingProgram program;
    MemorySavedGameFile savedGame;
    Form1 form{{boxes, shell, about, program, savedGame}};
    MainWindowView view{form};

    GameWithRealBoxes()
    {
        boxes.setOwner(&view);
        boxes.setBeforeModal([this] { view.render(); });
        form.Form_Load();
        view.render();
        view.show();
        view.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&view));
        testing::piece(view, 6)->setFocus();
    }
    QAction *command(const char *name) const { return view.findChild<QAction *>(name); }
};

// A key as the display sends it: to the window with the focus, then to its widget.
void typeKey(Qt::Key key)
{
    QWindow *window = QGuiApplication::focusWindow();
    QVERIFY2(window, "no window has the focus to type into");
    QTest::keyClick(window, key);
}

// Closes a box still open `ms` from now, so that a kept key that went astray fails the test
// instead of waiting for ever; true in `stillOpen` if it had to.
void closeLeftOverBox(int ms, bool *stillOpen)
{
    QTimer::singleShot(ms, [stillOpen] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            *stillOpen = true;
            box->reject();
        }
    });
}

}  // namespace

class TestReaderListening : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // On the accessibility bus, as a reader's desktop is: the reader's pause is taken.
        QTRY_VERIFY_WITH_TIMEOUT(QAccessible::isActive(), 10000);
    }

    // The box opens at once, whoever listens: Escape typed a moment after "Reiniciar" meets
    // "Quieres reiniciar la partida?" and answers it "No".
    void aKeyTypedJustAfterTheCommandMeetsTheBox()
    {
        GameWithRealBoxes game;
        QTest::keyClick(testing::piece(game.view, 6), Qt::Key_Space);
        QCOMPARE(game.form.Steps, 1);
        bool stillOpen = false;
        bool openWhenTyped = false;
        QTimer::singleShot(30, [&] {
            openWhenTyped = QApplication::activeModalWidget() != nullptr;
            typeKey(Qt::Key_Escape);
        });
        closeLeftOverBox(3000, &stillOpen);
        QElapsedTimer clock;
        clock.start();
        game.command("MnuRestart")->trigger();
        QVERIFY(openWhenTyped);
        QVERIFY2(!stillOpen, "the Escape typed at the box was lost");
        QVERIFY(clock.elapsed() < 1000);
        QCOMPARE(game.form.Steps, 1);  // "No": the game goes on
    }

    // "Sí", and the box has gone at once: Space typed once the window has the keys again moves
    // piece 6 on the board that was just restarted.
    void aKeyTypedAfterTheAnswerActsOnTheBoard()
    {
        GameWithRealBoxes game;
        QTest::keyClick(testing::piece(game.view, 6), Qt::Key_Space);
        QCOMPARE(game.form.Steps, 1);
        bool stillOpen = false;
        QTimer::singleShot(30, [] { typeKey(Qt::Key_Return); });  // "Sí", the default
        closeLeftOverBox(3000, &stillOpen);
        game.command("MnuRestart")->trigger();
        QVERIFY(!stillOpen);
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(game.form.Steps, 0);
        QTRY_VERIFY(QGuiApplication::focusWindow());
        typeKey(Qt::Key_Space);
        QCOMPARE(game.form.Steps, 1);  // restarted, then piece 6 moved
        QCOMPARE(testing::notice(game.view)->sentence(), "Ficha 6 a columna 4, fila 3. Pasos: 1");
    }

    // A bar still lit after its menu closed, let go by a key it has no use for: the reader is
    // told that the focus is on the piece again, where the keys now go.
    void aLitBarLetGoTellsTheReaderWhereTheKeysGo()
    {
        GameWithRealBoxes game;
        QMenuBar *bar = game.view.menuBar();
        QAction *gameMenu = game.view.findChild<QMenu *>()->menuAction();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(gameMenu).center());
        QTRY_VERIFY(QApplication::activePopupWidget());
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Right);  // onto "Editar", which has no menu
        QTRY_VERIFY(!QApplication::activePopupWidget());
        QCOMPARE(bar->activeAction(), game.command("MnuPrepara"));
        QWidget *piece = QApplication::focusWidget();
        QCOMPARE(piece, testing::piece(game.view, 6));

        static std::vector<QObject *> focused;
        focused.clear();
        const auto before = QAccessible::installUpdateHandler([](QAccessibleEvent *event) {
            if (event->type() == QAccessible::Focus)
                focused.push_back(event->object());
        });
        QTest::keyClick(piece, Qt::Key_P);
        QAccessible::installUpdateHandler(before);
        QVERIFY(!bar->activeAction());
        QVERIFY(std::find(focused.begin(), focused.end(), piece) != focused.end());
    }
};

QTEST_MAIN(TestReaderListening)
#include "test_reader_listening.moc"
