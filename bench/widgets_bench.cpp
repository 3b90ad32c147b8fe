// One piece click through the window offscreen, the new state drawn included.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTest>

#include "qt/widgets/graphical_button.h"
#include "qt/main_window/main_window_view.h"
#include "support/fake_desktop.h"
#include "support/window_parts.h"

using namespace trabadillo;
using namespace trabadillo::testing;

namespace {

void pieceClickDrawn(benchmark::State &state)
{
    LoadedGame game;
    MainWindowView view(game.form);
    view.show();
    if (!QTest::qWaitForWindowExposed(&view)) {
        state.SkipWithError("the window never showed");
        return;
    }
    GraphicalButton *piece = testing::piece(view, 4);
    for (auto _ : state) {
        piece->click();      // the handler and the render of its result
        view.repaint();      // and the drawing, now rather than at the next frame
        if (game.form.Steps > 30000)
            game.form.Steps = 0;
    }
}
BENCHMARK(pieceClickDrawn)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
