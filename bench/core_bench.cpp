// The game's handlers without any window: what one player action costs.
#include <benchmark/benchmark.h>

#include "support/fake_desktop.h"

using namespace trabadillo;
using namespace trabadillo::testing;

namespace {

// Piece 4 slides to and fro between its cell and the gap: probe, move, rebuild, counter.
void playClick(benchmark::State &state)
{
    LoadedGame game;
    for (auto _ : state) {
        game.form.Command1_Click(4);
        if (game.form.Steps > 30000)
            game.form.Steps = 0;
    }
}
BENCHMARK(playClick);

// From the start: piece 5 into the gap, then piece 6 offers two destinations and its marker
// takes it up; then both go back the same way.
void twoDestinationsAndMarker(benchmark::State &state)
{
    LoadedGame game;
    Form1 &form = game.form;
    form.Command1_Click(5);
    for (auto _ : state) {
        form.Command1_Click(6);  // 6 can go left or up: the markers come up
        form.Image1_Click(1);    // up
        form.Command1_Click(6);  // back down: left or down, the markers again
        form.Image1_Click(1);    // down
        if (form.Steps > 30000)
            form.Steps = 0;
    }
    state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(twoDestinationsAndMarker);

void replayForwardAndBack(benchmark::State &state)
{
    LoadedGame game;
    Form1 &form = game.form;
    for (auto _ : state) {
        form.Command2_Click();
        for (int v = 1; v <= kSolutionSteps; ++v)
            form.setHScroll1Value(v);
        for (int v = kSolutionSteps - 1; v >= 0; --v)
            form.setHScroll1Value(v);
        form.Command1_Click(0);  // ends the viewer, so that "Solución" opens it again
    }
}
BENCHMARK(replayForwardAndBack);

void editDrop(benchmark::State &state)
{
    LoadedGame game;
    Form1 &form = game.form;
    form.MnuPrepara_Click();
    int left = 2520;
    for (auto _ : state) {
        form.Command1_StartDrag(9);
        form.Command1_DragOver(9, 400, 400);
        form.FondoBot_DragDrop(left + 300, 920 + 300);  // to and fro between two columns
        left = left == 2520 ? 3320 : 2520;
    }
}
BENCHMARK(editDrop);

void saveAndLoad(benchmark::State &state)
{
    LoadedGame game;
    Form1 &form = game.form;
    for (auto _ : state) {
        game.messageBoxes.answers = {true, true};
        form.MnuSave_Click();
        form.MnuLoad_Click();
    }
}
BENCHMARK(saveAndLoad);

}  // namespace

BENCHMARK_MAIN();
