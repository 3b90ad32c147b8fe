// "Guardar", "Cargar" and "Reiniciar", with the saved game kept in memory.
#include <QTest>

#include "core/saved_game/saved_game_format.h"
#include "support/layouts.h"
#include "support/fake_desktop.h"
#include "support/game_checks.h"

using namespace trabadillo;
using namespace trabadillo::testing;

namespace {

// The same notice serves for a file that does not exist and for one that cannot be accepted, so
// the bad-file rows can share one expectation.
const std::string kNoSavedGame = "No hay ninguna partida guardada.";

// Everything a command could change, to compare before and after.
// The whole state of a game: the window's variables and everything its controls hold.
struct Snapshot {
    GameState state;
    MainWindowControls controls;
    // Compares both members in full, so it notices only what GameState and MainWindowControls
    // themselves compare.
    bool operator==(const Snapshot &) const = default;
};

// The form supplies both members. They are held by value, so a snapshot taken before a command can
// be set against one taken after it.
Snapshot snapshot(const LoadedGame &game) { return {game.form, game.form}; }

// Opens the viewer, then passes through every value from 1 to `step` instead of jumping there; a
// step of 0 would only open it.
void stepViewerTo(Form1 &form, int step)
{
    form.Command2_Click();
    for (int v = 1; v <= step; ++v)
        form.setHScroll1Value(v);
}

}  // namespace

// Each test builds its own LoadedGame, so no saved file or message carries over from one to the
// next. The answers to the questions have to be in place before the command that asks them is
// called.
class TestSavedGameCommands : public QObject {
    Q_OBJECT

private slots:
    void savingWritesTheExamples()
    {
        LoadedGame game;
        game.messageBoxes.answers = {true};
        game.form.MnuSave_Click();
        QCOMPARE(game.savedGame.contents, std::optional(kStartLayoutFile));

        stepViewerTo(game.form, 172);
        game.messageBoxes.answers = {true};
        game.form.MnuSave_Click();
        QCOMPARE(game.savedGame.contents, std::optional(kSolvedFile));
        // Ten position lines of 9 to 11 bytes make 101, and "172" with its line end adds 5.
        QCOMPARE(game.savedGame.contents->size(), 106u);
        QCOMPARE(game.messageBoxes.shown.back().text, "Quieres guardar la partida?");
    }

    void loadingCountsOnFromTheSavedCounter()
    {
        LoadedGame game;
        Form1 &form = game.form;
        // Piece 4 has free cells on one side only, so it goes back and forth: an odd number of
        // clicks leaves it one cell to the right, which makes room for piece 3.
        for (int move = 0; move < 11; ++move)
            form.Command1_Click(4);
        form.Command1_Click(3);  // 12 moves: 4 one cell right, 3 after it
        game.messageBoxes.answers = {true};
        form.MnuSave_Click();
        const auto saved = game.positions();

        // A thirteenth move that the load must undo: the counter returns to 12 and the next move
        // makes it 13 again, not 14.
        form.Command1_Click(3);
        QVERIFY(game.positions() != saved);
        game.messageBoxes.answers = {true};
        form.MnuLoad_Click();

        QCOMPARE(game.positions(), saved);
        QCOMPARE(form.Label3.Caption, "12");
        form.Command1_Click(3);
        QCOMPARE(form.Label3.Caption, "13");
        // One byte beyond the limit is enough to tell a file that is too large from one that just
        // fits, so no more may be asked for.
        QVERIFY(game.savedGame.lastReadLimit <= kSavedGameMaxBytes + 1);
    }

    // A saved game of the largest size loads; one byte more, even a byte that would be read as
    // a blank, and the whole file is refused with the pieces where they were.
    void theSizeLimitIsTheWholeFile_data()
    {
        QTest::addColumn<QString>("extra");
        QTest::addColumn<bool>("loads");
        QTest::newRow("at the limit") << "" << true;
        QTest::newRow("a letter past it") << "x" << false;
        QTest::newRow("a blank past it") << " " << false;
    }
    void theSizeLimitIsTheWholeFile()
    {
        QFETCH(QString, extra);
        QFETCH(bool, loads);
        std::string file = kSolvedFile;
        // The solved text has 106 bytes; the blanks fill the rest up to the limit without changing
        // a number.
        file.insert(file.find("\r\n"), kSavedGameMaxBytes - file.size(), ' ');  // blanks after the first number
        QCOMPARE(file.size(), kSavedGameMaxBytes);
        file += extra.toStdString();  // what a reader that stops at the limit never sees
        LoadedGame game;
        // One move first, so that the two outcomes differ: a refused file leaves the counter at 1,
        // a loaded one sets it to 172.
        game.form.Command1_Click(5);
        const auto before = game.positions();
        game.savedGame.contents = file;
        game.messageBoxes.answers = {true};
        game.form.MnuLoad_Click();
        QCOMPARE(game.positions(), loads ? positionsOf(kSolvedLayout) : before);
        QCOMPARE(game.form.Steps, loads ? 172 : 1);
    }

    void savingInTheViewerAndLoadingLater()
    {
        LoadedGame game;
        Form1 &form = game.form;
        stepViewerTo(form, 80);
        const auto at80 = game.positions();
        // One answer for each question to come: save, restart, load.
        game.messageBoxes.answers = {true, true, true};
        form.MnuSave_Click();
        form.MnuRestart_Click();
        QVERIFY(game.positions() != at80);

        form.MnuLoad_Click();
        QCOMPARE(game.positions(), at80);
        QCOMPARE(form.Steps, 80);
        QCOMPARE(form.Label3.Caption, "80");
        QVERIFY(!form.HScroll1.Enabled);
        QCOMPARE(form.HScroll1.Value(), 80);
        QVERIFY(!form.Command2.Enabled);  // until the next click on a piece
        CHECKED(verifyPlayMode(form));
    }

    void restartingAndLoadingLeaveEditModeAndTheViewer_data()
    {
        QTest::addColumn<bool>("load");
        QTest::newRow("restart") << false;
        QTest::newRow("load") << true;
    }
    void restartingAndLoadingLeaveEditModeAndTheViewer()
    {
        QFETCH(bool, load);
        LoadedGame game;
        Form1 &form = game.form;
        // The saved game is the start layout, so restarting and loading must end in the same state
        // and share the checks below.
        game.savedGame.contents = kStartLayoutFile;
        stepViewerTo(form, 40);
        form.MnuPrepara_Click();
        dropOnBackgroundAt(form, 9, 1720, 120);  // onto piece 1: an overlap

        game.messageBoxes.answers = {true};
        load ? form.MnuLoad_Click() : form.MnuRestart_Click();

        CHECKED(verifyPlayMode(form));
        QCOMPARE(game.positions(), LoadedGame().positions());
        QCOMPARE(form.Label3.Caption, "0");
        QVERIFY(!form.HScroll1.Enabled);
        // The bar keeps the value the viewer left, 40, although the counter is back at 0.
        QCOMPARE(form.HScroll1.Value(), 40);
        QVERIFY(!form.Command2.Enabled);
        QVERIFY(game.messageBoxes.shown.size() == 1);  // no overlap message on the way out
    }

    void noChangesNothing()
    {
        LoadedGame game;
        Form1 &form = game.form;
        // The saved game differs from the one being played, so a save or load carried out in spite
        // of the "no" would show.
        game.savedGame.contents = kSolvedFile;
        form.Command1_Click(4);
        const Snapshot before = snapshot(game);
        game.messageBoxes.answers = {false, false, false};
        form.MnuSave_Click();
        form.MnuLoad_Click();
        form.MnuRestart_Click();
        QVERIFY(snapshot(game) == before);
        QCOMPARE(game.savedGame.contents, std::optional(kSolvedFile));
        QCOMPARE(game.messageBoxes.shown.size(), 3u);
        QCOMPARE(game.messageBoxes.shown[1].text, "Quieres recuperar la partida guardada?");
        QCOMPARE(game.messageBoxes.shown[2].text, "Quieres reiniciar la partida?");
    }

    void aFailedSaveKeepsTheOldGameAndSaysSo()
    {
        LoadedGame game;
        Form1 &form = game.form;
        game.savedGame.contents = kSolvedFile;
        // The write fails after the player has said yes, so the question is followed by a notice,
        // and neither the game nor the earlier file may change.
        game.savedGame.failWrites = true;
        form.Command1_Click(4);
        const Snapshot before = snapshot(game);
        game.messageBoxes.answers = {true};
        form.MnuSave_Click();
        QCOMPARE(game.messageBoxes.shown.back().text, "No se pudo guardar la partida.");
        QVERIFY(game.messageBoxes.shown.back().kind == ShownBox::Notice);
        QVERIFY(snapshot(game) == before);
        QCOMPARE(game.savedGame.contents, std::optional(kSolvedFile));
    }

    void saveIsUnavailableWhileEditing()
    {
        LoadedGame game;
        game.form.MnuPrepara_Click();
        // A yes is ready in case the question is asked after all; the checks want neither a
        // question nor a file.
        game.messageBoxes.answers = {true};
        game.form.MnuSave_Click();
        QVERIFY(!game.savedGame.contents);
        QVERIFY(game.messageBoxes.shown.empty());
    }

    void aBadFileChangesNothing_data()
    {
        QTest::addColumn<bool>("exists");
        QTest::addColumn<QByteArray>("text");
        // With `exists` false the saved game stays unset, which is different from a file with
        // empty text.
        QTest::newRow("missing") << false << QByteArray();
        for (const BadSavedGame &bad : badSavedGames())
            QTest::newRow(bad.name) << true << QByteArray::fromStdString(bad.text);
    }
    void aBadFileChangesNothing()
    {
        QFETCH(bool, exists);
        QFETCH(QByteArray, text);
        LoadedGame game;
        Form1 &form = game.form;
        if (exists)
            game.savedGame.contents = text.toStdString();
        // A refused load must not cancel this choice; a load that tidied up before checking the
        // file would fail the comparison below.
        offerSixLeftOrUp(form);  // a pending choice, with the markers up
        const Snapshot before = snapshot(game);

        game.messageBoxes.answers = {true};
        form.MnuLoad_Click();

        QCOMPARE(game.messageBoxes.shown.back().text, kNoSavedGame);
        QVERIFY(game.messageBoxes.shown.back().kind == ShownBox::Notice);
        QVERIFY(snapshot(game) == before);
    }
};

// No application object is created, so these tests must keep to the form and its fakes and not
// open real widgets.
QTEST_APPLESS_MAIN(TestSavedGameCommands)
#include "test_saved_game_commands.moc"
