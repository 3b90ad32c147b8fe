// Some thousands of random actions through the real widgets: clicks anywhere in the window,
// the menus, drags in edit mode and right-button presses. After each one the game keeps its
// promises and the widgets show exactly what the game holds.
#define QTEST_QPA_MOUSE_HANDLING
#include <QDrag>
#include <QTest>
#include <QMimeData>

#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>

#include "qt/editor/board_drag_drop.h"
#include "qt/widgets/graphical_button.h"
#include "qt/main_window/main_window_view.h"
#include "qt/widgets/click_label.h"
#include "qt/widgets/design_units.h"
#include "soak/random_player.h"

using namespace trabadillo;
using namespace trabadillo::testing;

namespace {

constexpr unsigned kSeed = 7;
constexpr int kActions = 3000;

// The game is the base class, so its form exists before the view binds to it and outlives the
// view.
struct WidgetWalk : RandomGame {
    MainWindowView view{form};
    QList<QAction *> actions;

    WidgetWalk()
        : RandomGame(kSeed)
    {
        view.render();
        // isVisible() is false for children of a window not yet shown, so without this drags would
        // return early and the visibility checks would fail.
        view.show();
        // A menu is replaced by its entries, one level deep; a menu bar entry without a menu is
        // kept as it is.
        for (QAction *entry : view.menuBar()->actions())
            actions << (entry->menu() ? entry->menu()->actions() : QList<QAction *>{entry});
    }

    QWidget *window() { return view.window(); }
    // Mouse events go to the top-level window, so client-area points must be shifted by whatever
    // lies around that area, such as the menu bar.
    QPoint inWindow(QPoint clientPoint) { return view.clientArea()->mapTo(window(), clientPoint); }
    QPoint anywhere() { return QPoint(below(view.clientArea()->width()), below(view.clientArea()->height())); }

    void act()
    {
        // Of six equal chances, two are left clicks, one a menu entry, one a right press and two
        // drags.
        switch (below(6)) {
        case 0:
        case 1: QTest::mouseClick(window(), Qt::LeftButton, {}, inWindow(anywhere())); break;
        case 2: actions[below(int(actions.size()))]->trigger(); break;
        case 3: {
            const QPoint at = inWindow(anywhere());
            QTest::mousePress(window(), Qt::RightButton, {}, at);
            QTest::mouseRelease(window(), Qt::RightButton, {}, at);
            break;
        }
        default: drag(); break;
        }
    }

    // Pulls a piece away and, while the drag runs, drops it on whatever button lies under a
    // random point of the board; now and then a drag from elsewhere arrives instead.
    void drag()
    {
        GraphicalButton *piece = view.piece(below(kPieceCount));
        if (!piece->isVisible())
            return;
        // Must be set before the mouse moves: the runner receives the started drag and delivers
        // the drop itself.
        view.dragDrop()->setDragRunner([this](QDrag &drag) { dropAnywhere(drag.mimeData()); });
        const QPoint grab = inWindow(piece->geometry().topLeft() + QPoint(below(piece->width()), below(piece->height())));
        QTest::mousePress(window(), Qt::LeftButton, {}, grab);
        // Twelve pixels each way make a Manhattan distance of 24, beyond Qt's default drag start
        // distance of 10.
        QTest::mouseMove(window(), grab + QPoint(12, 12));
        QTest::mouseRelease(window(), Qt::LeftButton, {}, grab + QPoint(12, 12));
        // About one time in eight, a drop arrives with the right MIME type and piece 0 but without
        // a press or move of its own.
        if (below(8) == 0) {
            QMimeData foreign;
            foreign.setData(kPieceMimeType, "0");
            dropAnywhere(&foreign);
        }
    }

    void dropAnywhere(const QMimeData *data)
    {
        const QPoint drop = anywhere();
        QWidget *target = view.clientArea()->childAt(drop);
        // sendEvent() would deliver a drop even to a widget that doesn't accept drops, so that
        // rule is applied here by hand.
        if (!target || !target->acceptDrops())
            return;
        // A drop event carries its position in the receiving widget's own coordinates.
        const QPoint local = target->mapFrom(view.clientArea(), drop);
        QDropEvent event(QPointF(local), Qt::MoveAction, data, Qt::LeftButton, {});
        // Delivery is synchronous, so the event and the caller's mime data can live on the stack.
        QCoreApplication::sendEvent(target, &event);
    }

    // Returns the first difference between widgets and form, or an empty string when they agree.
    std::string widgetsOutOfStep()
    {
        for (int i = 0; i < kPieceCount; ++i) {
            if (view.piece(i)->geometry() != pixelRect(form.Command1[i]))
                return "piece " + std::to_string(i) + " drawn elsewhere";
            if (view.piece(i)->text().toStdString() != form.Command1[i].Caption)
                return "piece " + std::to_string(i) + " caption";
        }
        if (view.counter()->text().toStdString() != form.Label3.Caption)
            return "counter shows " + view.counter()->text().toStdString();
        for (int m = 0; m < 2; ++m)
            if (view.marker(m)->isVisible() != form.Image1[m].Visible)
                return "marker visibility";
        if (view.fondoBot()->isVisible() != form.FondoBot.Visible)
            return "background button visibility";
        if (view.scrollBar()->isEnabled() != form.HScroll1.Enabled || view.scrollBar()->value() != form.HScroll1.Value())
            return "scrollbar";
        if (view.solutionButton()->isEnabled() != form.Command2.Enabled)
            return "solution button";
        return {};
    }
};

}  // namespace

class TestWidgetSoak : public QObject {
    Q_OBJECT

private slots:
    void randomWalkThroughTheWindow()
    {
        WidgetWalk walk;
        QVERIFY(QTest::qWaitForWindowExposed(&walk.view));
        const auto solution = solutionPositions();
        int moved = 0;
        for (int n = 1; n <= kActions; ++n) {
            const Int16 steps = walk.form.Steps;
            walk.act();
            // Counts actions that changed the step counter in either direction, so a reset to zero
            // counts as well.
            moved += walk.form.Steps != steps;
            std::string broken = brokenPromise(walk.form, solution);
            if (broken.empty())
                broken = walk.widgetsOutOfStep();
            // The random choices come from one seeded generator, so seed and action number are
            // enough to find the failing step again.
            if (!broken.empty())
                QFAIL(qPrintable(QString("seed %1, action %2: %3").arg(kSeed).arg(n).arg(QString::fromStdString(broken))));
        }
        // With 3000 actions the limit is 60, so at least 61 must change the counter. Otherwise a
        // walk whose clicks reach nothing would pass.
        QVERIFY2(moved > kActions / 50, "the walk hardly played");
    }
};

// Widgets need a QApplication, which this macro creates before the test runs.
QTEST_MAIN(TestWidgetSoak)
#include "test_widget_soak.moc"
