// Start-up, activation, closing, exit and the help page.
#include <QTest>

#include "support/fake_desktop.h"

using namespace trabadillo;
using trabadillo::testing::Game;
using trabadillo::testing::LoadedGame;
using trabadillo::testing::ShownBox;

namespace {

// What the load handler leaves: the game ready to play, its grid and solution built.
void verifyReadyToPlay(const Form1 &form)
{
    QVERIFY(!form.FondoBot.Visible);
    QVERIFY(form.Fondo.Visible);
    QVERIFY(!form.Image1[0].Visible && !form.Image1[1].Visible);
    QVERIFY(!form.HScroll1.Enabled);
    QVERIFY(form.Command2.Enabled);
    QCOMPARE(form.Label3.Caption, "0");
    QCOMPARE(form.Steps, 0);
    QCOMPARE(form.DragStarted, 0);
    QCOMPARE(form.MnuPrepara.Caption, "Editar");
    QVERIFY(form.isPlayMode());
    // Piece captions are their own index, so piece 4 must read "4".
    for (int i = 0; i < kPieceCount; ++i)
        QCOMPARE(form.Command1[i].Caption, std::to_string(i));
    QCOMPARE(form.Board[4][2], kEmpty);
    QCOMPARE(form.Board[1][1], kCovered);
    // Positions are in twips, 15 to a pixel, so 2520 is pixel 168.
    QCOMPARE(form.InitTop[9], 2520);
    QCOMPARE(form.Solution[kSolutionSteps].size(), 2u);
}

}  // namespace

class TestLifecycle : public QObject {
    Q_OBJECT

private slots:
    // The splash comes last of all: by the time it shows, everything else is done.
    void loadLeavesTheGameReadyToPlay()
    {
        Game game;
        // The hook must be in place before Form_Load, which shows the splash; the checks then run
        // in the middle of the load.
        game.about.whileShown = [&game] { verifyReadyToPlay(game.form); };
        game.form.Form_Load();
        // A failed check inside the helper returns only from the helper, so the test has to stop
        // itself here.
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(game.about.captions, std::vector<std::string>{"Trabadillo 1.0"});
        // Checked again because closing the splash must change nothing.
        verifyReadyToPlay(game.form);
    }

    void activationFocusesSolutionWhileItIsEnabled()
    {
        LoadedGame game;
        game.takeEffects();
        game.form.Form_Activate();
        QVERIFY(game.takeEffects().focusToCommand2);
        game.form.Command2.Enabled = false;
        game.form.Form_Activate();
        QVERIFY(!game.takeEffects().focusToCommand2);
    }

    void exitAsksFirst_data()
    {
        QTest::addColumn<bool>("answer");
        QTest::addColumn<int>("ended");
        QTest::newRow("Sí ends the program") << true << 1;
        QTest::newRow("No changes nothing") << false << 0;
    }
    void exitAsksFirst()
    {
        QFETCH(bool, answer);
        LoadedGame game;
        // One move first, so that a reset or an extra step on either answer would show in the
        // positions or in Steps.
        game.form.Command1_Click(4);
        const auto before = game.positions();
        game.messageBoxes.answers = {answer};

        game.form.MnuExit_Click();

        // The fake program counts requests to end instead of quitting, which lets the checks below
        // run after a "Sí".
        QFETCH(int, ended);
        QCOMPARE(game.program.ended, ended);
        QCOMPARE(game.messageBoxes.shown, (std::vector<ShownBox>{{ShownBox::Question, "Quieres salir?"}}));
        QCOMPARE(game.positions(), before);
        QCOMPARE(game.form.Steps, 1);
    }

    void closingEndsAtOnceWithoutAQuestion()
    {
        LoadedGame game;
        game.form.MnuPrepara.Caption = kEditModeCaption;
        game.form.Form_Unload();
        QCOMPARE(game.program.ended, 1);
        QVERIFY(game.messageBoxes.shown.empty());
    }

    void helpPageComesFromTheProgramsDirectory()
    {
        LoadedGame game;
        game.form.MnuAyuda_Click();
        // File and folder travel as separate fields; shellTarget joins them into one local
        // address.
        const ShellRequest expected{0x2a, "Open", "Instrucciones.htm", "", "/opt/trabadillo", 1};
        QCOMPARE(game.shell.requests, std::vector<ShellRequest>{expected});
    }

    void aboutShowsTheSameWindowAsTheSplash()
    {
        LoadedGame game;
        game.form.MnuInfo_Click();
        // The first caption comes from the splash during loading, the second from the menu click.
        QCOMPARE(game.about.captions, (std::vector<std::string>{"Trabadillo 1.0", "Trabadillo 1.0"}));
    }
};

// No application object is created: these tests drive the form and its fakes without any widgets.
QTEST_APPLESS_MAIN(TestLifecycle)
#include "test_lifecycle.moc"
