// A million random player actions through the game, checking its promises after each one.
// A failure names its seed and action; TRABADILLO_SOAK_SEED=<seed> replays that walk alone.
#include <QTest>

#include "soak/random_player.h"
#include "support/grid_and_position.h"

using namespace trabadillo;
using namespace trabadillo::testing;

#ifndef TRABADILLO_SOAK_ACTIONS
#define TRABADILLO_SOAK_ACTIONS 1000000
#endif

namespace {

struct Walk : RandomGame {
    using RandomGame::RandomGame;

    // One thing a player can do, chosen at random; the file check is done here too, since
    // only saving knows what the file held before.
    std::string act()
    {
        switch (below(12)) {
        case 0:
        case 1:
        case 2: form.Command1_Click(below(kPieceCount)); break;
        case 3: {
            const int marker = below(2);
            if (form.Image1[marker].Visible)
                form.Image1_Click(marker);
            break;
        }
        case 4:
            if (form.HScroll1.Enabled)
                form.setHScroll1Value(form.HScroll1.Value() + (below(2) ? 1 : -1));
            break;
        case 5:
            if (form.HScroll1.Enabled)
                form.setHScroll1Value(below(kSolutionSteps + 1));  // a dragged thumb
            break;
        case 6:
            if (form.Command2.Enabled)
                form.Command2_Click();
            break;
        case 7: form.MnuPrepara_Click(); break;
        case 8: drag(); break;
        case 9: form.Command1_MouseDown(below(kPieceCount), 1 << below(3), 0, below(800), below(800)); break;
        case 10: {
            const std::optional<std::string> before = savedGame.contents;
            if (form.MnuSave.Enabled)
                form.MnuSave_Click();
            if (savedGame.contents != before && !holdsThisGame(*savedGame.contents))
                return "the saved file is neither the last good save nor the new one";
            break;
        }
        default: below(2) ? form.MnuLoad_Click() : form.MnuRestart_Click(); break;
        }
        return {};
    }

    void drag()
    {
        if (form.isPlayMode())
            return;
        const int piece = below(kPieceCount);
        form.Command1_StartDrag(piece);
        form.Command1_DragOver(piece, below(form.Command1[piece].Width), below(form.Command1[piece].Height));
        switch (below(3)) {
        case 0: {
            const int target = below(kPieceCount);
            form.Command1_DragDrop(target, below(form.Command1[target].Width), below(form.Command1[target].Height));
            break;
        }
        case 1: form.FondoBot_DragDrop(below(form.FondoBot.Width), below(form.FondoBot.Height)); break;
        default: break;  // let go off the board
        }
    }

    // The saved text holds this game: each piece on its cell, and the counter.
    bool holdsThisGame(const std::string &text) const
    {
        const std::optional<SavedPosition> saved = parseSavedGame(text);
        return saved && saved->steps == form.Steps && positionOf(*saved) == form.position();
    }
};

}  // namespace

class TestSoak : public QObject {
    Q_OBJECT

private slots:
    void randomWalks()
    {
        const auto solution = solutionPositions();
        std::vector<unsigned> seeds{1, 2, 3, 4};
        if (qEnvironmentVariableIsSet("TRABADILLO_SOAK_SEED"))
            seeds = {unsigned(qEnvironmentVariableIntValue("TRABADILLO_SOAK_SEED"))};
        const long actions = TRABADILLO_SOAK_ACTIONS / long(seeds.size());
        for (unsigned seed : seeds) {
            Walk walk(seed);
            for (long n = 1; n <= actions; ++n) {
                std::string broken = walk.act();
                if (broken.empty())
                    broken = brokenPromise(walk.form, solution);
                if (broken.empty())
                    broken = whereGridAndPositionDiffer(walk.form);
                if (!broken.empty())
                    QFAIL(qPrintable(QString("seed %1, action %2: %3").arg(seed).arg(n).arg(QString::fromStdString(broken))));
            }
        }
    }
};

QTEST_APPLESS_MAIN(TestSoak)
#include "test_soak.moc"
