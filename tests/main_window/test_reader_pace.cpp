// The game's real boxes with a screen reader listening: the pause the reader gets before a box
// opens and after it is answered keeps every key typed meanwhile, and each acts as it would
// with no reader, on the box once it is up, on the board once it has gone.
#include <QTest>

#include <QAccessible>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTimer>
#include <QWindow>

#include "qt/desktop/qt_message_boxes.h"
#include "qt/main_window/main_window_view.h"
#include "qt/widgets/graphical_button.h"
#include "qt/widgets/reader_pace.h"
#include "support/fake_desktop.h"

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
        view.piece(6)->setFocus();
    }
    QAction *command(const char *name) const { return view.findChild<QAction *>(name); }
};

// A key as the display sends it: to the window with the focus, then to its widget.
void typeKey(Qt::Key key) { QTest::keyClick(QGuiApplication::focusWindow(), key); }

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

class TestReaderPace : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // On the accessibility bus, as a reader's desktop is: the reader's pause is taken.
        QTRY_VERIFY_WITH_TIMEOUT(QAccessible::isActive(), 10000);
    }

    // Escape typed while the reader catches up before "Quieres reiniciar la partida?" opens
    // answers it "No".
    void aKeyTypedBeforeTheBoxAnswersIt()
    {
        GameWithRealBoxes game;
        QTest::keyClick(game.view.piece(6), Qt::Key_Space);
        QCOMPARE(game.form.Steps, 1);
        bool stillOpen = false;
        bool openWhenTyped = true;
        QTimer::singleShot(kReaderCatchUpMs / 5, [&] {
            openWhenTyped = QApplication::activeModalWidget() != nullptr;
            typeKey(Qt::Key_Escape);
        });
        closeLeftOverBox(3000, &stillOpen);
        QElapsedTimer clock;
        clock.start();
        game.command("MnuRestart")->trigger();
        QVERIFY(!openWhenTyped);
        QVERIFY2(!stillOpen, "the Escape typed before the box was lost");
        QVERIFY(clock.elapsed() < 2000);
        QCOMPARE(game.form.Steps, 1);  // "No": the game goes on
    }

    // Sí, then at once Space on the focused piece: the restart, then the move.
    void aKeyTypedAfterTheAnswerActsOnTheBoard()
    {
        GameWithRealBoxes game;
        QTest::keyClick(game.view.piece(6), Qt::Key_Space);
        QCOMPARE(game.form.Steps, 1);
        bool stillOpen = false;
        QTimer::singleShot(kReaderCatchUpMs + 100, [] {
            typeKey(Qt::Key_Return);  // "Sí", the default
            QTimer::singleShot(50, [] { typeKey(Qt::Key_Space); });
        });
        closeLeftOverBox(3000, &stillOpen);
        game.command("MnuRestart")->trigger();
        QVERIFY(!stillOpen);
        QTRY_COMPARE_WITH_TIMEOUT(game.form.Steps, 1, 2000);  // restarted, then piece 6 moved
        QCOMPARE(game.form.announcementSentence(), "Ficha 6 a columna 4, fila 3. Pasos: 1");
    }
};

QTEST_MAIN(TestReaderPace)
#include "test_reader_pace.moc"
