// The main window on screen: geometry, menus, and clicks that reach the game through the
// window, so that what stands in front is what gets hit.
#define QTEST_QPA_MOUSE_HANDLING
#include <QTest>
#include <QMimeData>
#include <QSignalSpy>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <sys/stat.h>

#include <QLabel>
#include <QDrag>
#include <QMenu>
#include <QMenuBar>
#include <QWheelEvent>
#include <QMessageBox>
#include <QProxyStyle>
#include <QPushButton>
#include <QScrollBar>
#include <QStyleOptionSlider>

#include "qt/editor/board_drag_drop.h"
#include "qt/widgets/board_background.h"
#include "qt/widgets/design_units.h"
#include "qt/widgets/graphical_button.h"
#include "qt/main_window/main_window_view.h"
#include "qt/widgets/click_label.h"
#include "qt/widgets/focus_mark.h"
#include "qt/desktop/qt_message_boxes.h"
#include "qt/desktop/qt_shell.h"
#include "qt/saved_game/qt_saved_game_file.h"
#include "support/fake_desktop.h"
#include "support/game_checks.h"
#include "support/layouts.h"
#include "support/shown_game.h"
#include "support/window_parts.h"

using namespace trabadillo;
using trabadillo::testing::LoadedGame;
using trabadillo::testing::ShownGame;
using trabadillo::testing::ShownBox;
using trabadillo::testing::verifyPlayMode;

namespace {

QPoint centreOf(QWidget *widget) { return widget->geometry().center(); }

// Presses the left button on a piece at `grab` (in its own pixels) and pulls it away: the
// drag begins and runs `during` (offscreen Qt would end it at once, without a drop), which
// does what the player's pointer does meanwhile, given what the drag carries.
void drag(ShownGame &game, int piece, QPoint grab, std::function<void(const QMimeData *)> during)
{
    game.whileDragging = during;
    QWidget *window = game.view.window();
    const QPoint at = testing::piece(game.view, piece)->mapTo(window, grab);
    QTest::mousePress(window, Qt::LeftButton, {}, at);
    QTest::mouseMove(window, at + QPoint(12, 0));
    QTest::mouseRelease(window, Qt::LeftButton, {}, at + QPoint(12, 0));
}

// Delivers a drag carrying `data` to a widget at a point in its own pixels, as Qt does on the
// way in and at the drop; true when the widget took the drop.
bool dropOn(QWidget *target, QPoint at, const QMimeData *data)
{
    QDragEnterEvent enter(at, Qt::MoveAction, data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(target, &enter);
    if (!enter.isAccepted())
        return false;
    QDropEvent drop(QPointF(at), Qt::MoveAction, data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(target, &drop);
    return drop.isAccepted();
}

// What a drag from elsewhere carries: another copy of the game, with a piece of its own.
QMimeData *foreignPiece()
{
    auto *data = new QMimeData;
    data->setData(kPieceMimeType, "6");
    data->setText("6");
    return data;
}

// Looks at the message box that opens next, then presses the button with the given text.
// A box still on the screen that the test could not answer as it meant to is put away, so
// that the test goes on to fail by what it asserts instead of waiting for ever.
void putAwayAnyBox()
{
    for (QWidget *window : QApplication::topLevelWidgets())
        if (auto *box = qobject_cast<QMessageBox *>(window); box && box->isVisible())
            box->reject();
}

void answerNextBox(QMessageBox **seen, QStringList *buttons, const QString &press)
{
    QTimer::singleShot(0, [=] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        *seen = box;
        bool pressed = false;
        for (QAbstractButton *button : box ? box->buttons() : QList<QAbstractButton *>()) {
            *buttons << button->text() + (button->icon().isNull() ? "" : " (with an icon)");
            if (button->text() == press && !pressed) {
                button->click();
                pressed = true;
            }
        }
        if (!pressed)
            putAwayAnyBox();
    });
}

}  // namespace

class TestMainWindowView : public QObject {
    Q_OBJECT

private slots:
    // At the screen's scale, fractional ones included (the suite runs this at 1, 1.25, 1.5 and
    // 1.75): each piece is its picture at 1x brought to that size, line for line. Its black edge
    // and white highlight, its shadow and its lighter inner highlight are each whole and as wide
    // all round, and no piece colour lies outside them; the board's black frame is whole.
    void thePiecesAreWholeAtTheScreensScale()
    {
        ShownGame game;
        const qreal ratio = game.view.devicePixelRatioF();
        for (int i = 0; i < kPieceCount; ++i) {
            GraphicalButton *piece = testing::piece(game.view, i);
            const QImage seen = piece->grab().toImage();
            QImage atOne(piece->size(), QImage::Format_RGB32);
            atOne.setDevicePixelRatio(1);
            piece->render(&atOne);
            QCOMPARE(seen.size(), (QSizeF(piece->size()) * ratio).toSize());
            const QColor face = fromBgr(game.form.Command1[i].BackColor);
            QCOMPARE(atOne.pixelColor(atOne.width() / 2, 3), face);
            // The 1x picture's rings: white then the face made lighter above and to the left,
            // black then grey below and to the right.
            const QColor rings[2][2] = {{atOne.pixelColor(5, 0), atOne.pixelColor(5, 1)},
                                        {atOne.pixelColor(5, atOne.height() - 1), atOne.pixelColor(5, atOne.height() - 2)}};
            QCOMPARE(rings[0][0], QColor(Qt::white));
            QCOMPARE(rings[1][0], QColor(Qt::black));
            const int line = std::max(1, int(ratio));
            const int w = seen.width(), h = seen.height();
            QString faults;
            const auto expect = [&](int x, int y, const QColor &colour) {
                if (seen.pixelColor(x, y) != colour && faults.size() < 200)
                    faults += QString(" (%1,%2)").arg(x).arg(y);
            };
            for (int ring = 0; ring < 2; ++ring)
                for (int k = 0; k < line; ++k) {
                    const int at = ring * line + k;  // pixels from the edge
                    for (int x = 2 * line; x < w - 2 * line; ++x) {
                        expect(x, at, rings[0][ring]);
                        expect(x, h - 1 - at, rings[1][ring]);
                    }
                    for (int y = 2 * line; y < h - 2 * line; ++y) {
                        expect(at, y, rings[0][ring]);
                        expect(w - 1 - at, y, rings[1][ring]);
                    }
                }
            QVERIFY2(faults.isEmpty(), qPrintable(QString("piece %1 at %2:%3").arg(i).arg(ratio).arg(faults)));
            QCOMPARE(seen.pixelColor(w / 2, 2 * line + 1), face);  // the face itself, within
        }

        // Where one piece stands on another, as the window draws them together: the upper one's
        // black line, then the lower one's white one, each whole.
        const QImage window = game.view.grab().toImage();
        const auto onScreen = [&](int logical) { return int(std::lround(logical * ratio)); };
        QString seams;
        for (int upper = 0; upper < kPieceCount; ++upper)
            for (int lower = 0; lower < kPieceCount; ++lower) {
                const QRect a(testing::piece(game.view, upper)->mapTo(&game.view, QPoint()), testing::piece(game.view, upper)->size());
                const QRect b(testing::piece(game.view, lower)->mapTo(&game.view, QPoint()), testing::piece(game.view, lower)->size());
                const int left = std::max(a.left(), b.left()) + 3, right = std::min(a.right(), b.right()) - 3;
                if (a.bottom() + 1 != b.top() || left > right)
                    continue;
                const int seam = onScreen(b.top());
                for (int x = onScreen(left); x < onScreen(right); ++x)
                    for (const auto &[y, colour] : {std::pair{seam - 1, QColor(Qt::black)}, std::pair{seam, QColor(Qt::white)}})
                        if (window.pixelColor(x, y) != colour && seams.size() < 200)
                            seams += QString(" %1 over %2 at (%3,%4)").arg(upper).arg(lower).arg(x).arg(y);
            }
        QVERIFY2(seams.isEmpty(), qPrintable(QString("at %1:%2").arg(ratio).arg(seams)));

        auto *board = game.view.findChild<BoardBackground *>();
        QVERIFY(board);
        const QImage frame = board->grab().toImage();
        int broken = 0;
        for (int x = 0; x < frame.width(); ++x)
            broken += frame.pixelColor(x, 0) != Qt::black || frame.pixelColor(x, frame.height() - 1) != Qt::black;
        for (int y = 0; y < frame.height(); ++y)
            broken += frame.pixelColor(0, y) != Qt::black || frame.pixelColor(frame.width() - 1, y) != Qt::black;
        QCOMPARE(broken, 0);
    }

    void layoutFollowsTheTwips()
    {
        ShownGame game;
        QCOMPARE(testing::clientArea(game.view)->size(), QSize(283, 270));
        QCOMPARE(game.view.windowTitle(), "Trabadillo 1.0");
        const QList<QSize> iconSizes = game.view.windowIcon().availableSizes();
        QVERIFY(iconSizes.contains(QSize(32, 32)) && iconSizes.contains(QSize(256, 256)));
        QCOMPARE(game.view.windowIcon().pixmap(32, 32).toImage().pixelColor(8, 8), QColor(0, 255, 0));
        // Touching pieces touch on screen: 0 ends where 1 begins.
        QCOMPARE(testing::piece(game.view, 0)->geometry(), QRect(8, 8, 107, 53));
        QCOMPARE(testing::piece(game.view, 1)->geometry().left(), testing::piece(game.view, 0)->geometry().right() + 1);
        QCOMPARE(testing::piece(game.view, 3)->geometry(), QRect(8, 61, 107, 107));
        QCOMPARE(testing::solutionButton(game.view)->geometry(), QRect(72, 240, 65, 25));
        QCOMPARE(testing::scrollBar(game.view)->geometry(), QRect(144, 240, 129, 25));
        QCOMPARE(testing::counter(game.view)->text(), "0");
        const QImage orange = testing::piece(game.view, 5)->grab().toImage();
        QCOMPARE(orange.pixelColor(orange.width() / 2, 3), QColor(255, 128, 0));  // its face, beside the caption
        QCOMPARE(testing::piece(game.view, 5)->text(), "5");
        QVERIFY(!testing::scrollBar(game.view)->isEnabled());
        QVERIFY(!testing::fondoBot(game.view)->isVisible());
        QVERIFY(!testing::marker(game.view, 0)->isVisible());
    }

    void tabOrderAndStacking()
    {
        ShownGame game;
        QList<QWidget *> expected;
        for (int i : {6, 9, 5, 0, 1, 2, 7, 8, 4, 3})
            expected << testing::piece(game.view, i);
        expected << testing::solutionButton(game.view) << testing::fondoBot(game.view) << testing::scrollBar(game.view);
        QList<QWidget *> order{expected.first()};
        for (QWidget *w = expected.first()->nextInFocusChain(); order.size() < expected.size(); w = w->nextInFocusChain())
            if (w->focusPolicy() & Qt::TabFocus)
                order << w;
        QCOMPARE(order, expected);

        // The pieces lie in front of the black background, the markers in front of the board's.
        const QObjectList children = testing::clientArea(game.view)->children();
        QVERIFY(children.indexOf(testing::fondoBot(game.view)) < children.indexOf(testing::piece(game.view, 0)));
        QVERIFY(children.indexOf(testing::marker(game.view, 0)) < children.indexOf(testing::fondoBot(game.view)));
    }

    // A focus request is handed over once: drawing again leaves the focus where it went.
    void drawingTwiceIsDrawingOnce()
    {
        ShownGame game;
        QVERIFY(QTest::qWaitForWindowActive(&game.view));
        game.clickAt(centreOf(testing::piece(game.view, 4)));
        QVERIFY(testing::solutionButton(game.view)->hasFocus());
        testing::piece(game.view, 0)->setFocus();
        game.view.render();
        game.view.render();
        QVERIFY(testing::piece(game.view, 0)->hasFocus());
        QCOMPARE(game.view.windowTitle(), "Trabadillo 1.0");
    }

    // Each piece's face as the design colours it, seen on the screen inside its bevel; the
    // pieces' digits and the counter in bold; the board's dark grey through a free cell.
    void piecesAndBoardInTheirColours_data()
    {
        QTest::addColumn<int>("piece");
        QTest::addColumn<QColor>("face");
        const QColor faces[] = {{255, 0, 255}, {0, 0, 255},   {0, 255, 255}, {0, 255, 0},   {255, 255, 0},
                                {255, 128, 0}, {255, 0, 0},   {192, 192, 192}, {128, 0, 128}, {0, 192, 192}};
        for (int piece = 0; piece < kPieceCount; ++piece)
            QTest::addRow("piece %d", piece) << piece << faces[piece];
    }
    void piecesAndBoardInTheirColours()
    {
        QFETCH(int, piece);
        QFETCH(QColor, face);
        ShownGame game;
        const QImage screen = testing::clientArea(game.view)->grab().toImage();
        const QRect drawn = testing::piece(game.view, piece)->geometry();
        QCOMPARE(QColor(screen.pixel(drawn.topLeft() + QPoint(4, 4))), face);
        QCOMPARE(QColor(screen.pixel(drawn.bottomRight() - QPoint(4, 4))), face);
        QCOMPARE(testing::piece(game.view, piece)->font().weight(), QFont::Bold);
        QCOMPARE(testing::piece(game.view, piece)->font().pointSizeF(), 13.5);
        QCOMPARE(testing::counter(game.view)->font(), testing::piece(game.view, piece)->font());
        // Column 4, row 2 is free at the start.
        QCOMPARE(QColor(screen.pixel(QPoint(2520 + 400, 920 + 400) / 15)), QColor(64, 64, 64));
    }

    // The counter's box is white, and the menus open in the menu bar's font.
    void drawnAsDesigned()
    {
        ShownGame game;
        const QImage counter = testing::counter(game.view)->grab().toImage();
        QCOMPARE(QColor(counter.pixel(3, counter.height() / 2)), QColor(Qt::white));
        int menus = 0;
        for (QAction *entry : game.view.menuBar()->actions()) {
            if (QMenu *menu = entry->menu()) {
                ++menus;
                QCOMPARE(menu->font(), game.view.menuBar()->font());
            }
        }
        QCOMPARE(menus, 2);  // "Juego" and "Ayuda"
    }

    void menusHaveTheirCaptions()
    {
        ShownGame game;
        QStringList bar;
        QMap<QString, QStringList> items;
        for (QAction *entry : game.view.menuBar()->actions()) {
            bar << entry->text();
            if (entry->menu())
                for (QAction *item : entry->menu()->actions()) {
                    items[entry->text()] << item->text();
                    QVERIFY(item->shortcut().isEmpty() && !item->isCheckable());
                }
        }
        QCOMPARE(bar, (QStringList{"Juego", "Editar", "Ayuda"}));
        QVERIFY(!game.command("MnuPrepara")->menu());
        QCOMPARE(items["Juego"], (QStringList{"Guardar", "Cargar", "Reiniciar", "Salir"}));
        QCOMPARE(items["Ayuda"], (QStringList{"Instrucciones", "Acerca de..."}));
    }

    void clickSlidesThePieceOnScreen()
    {
        ShownGame game;
        game.clickAt(centreOf(testing::piece(game.view, 4)));
        QCOMPARE(game.form.Command1[4].Left, 2520);
        QCOMPARE(testing::piece(game.view, 4)->geometry(), QRect(168, 61, 53, 107));
        QCOMPARE(testing::counter(game.view)->text(), "1");
        QVERIFY(testing::solutionButton(game.view)->hasFocus());
    }

    void markersAppearAndTakeTheClick()
    {
        ShownGame game;
        game.clickAt(centreOf(testing::piece(game.view, 5)));
        game.clickAt(centreOf(testing::piece(game.view, 6)));
        QVERIFY(testing::marker(game.view, 0)->isVisible() && testing::marker(game.view, 1)->isVisible());
        QCOMPARE(testing::marker(game.view, 1)->geometry().topLeft(), QPoint(221, 61));
        game.clickAt(centreOf(testing::marker(game.view, 1)));
        QCOMPARE(testing::piece(game.view, 6)->geometry().topLeft(), QPoint(221, 61));
        QVERIFY(!testing::marker(game.view, 0)->isVisible() && !testing::marker(game.view, 1)->isVisible());
        QCOMPARE(testing::counter(game.view)->text(), "2");
    }

    // The menus as drawn: in edit mode "Guardar" is greyed and "Editar" reads "Editando",
    // every other entry as in play mode; back in play mode all are as before.
    void editModeGreysGuardarOnly()
    {
        ShownGame game;
        QAction *save = game.command("MnuSave");
        QAction *edit = game.command("MnuPrepara");
        const char *others[] = {"MnuJuego", "MnuLoad", "MnuRestart", "MnuExit", "MnuHelpp", "MnuAyuda", "MnuInfo"};
        const auto allOthersEnabled = [&] {
            return std::all_of(std::begin(others), std::end(others), [&](const char *name) { return game.command(name)->isEnabled(); });
        };
        QVERIFY(save->isEnabled());
        QCOMPARE(edit->text(), "Editar");
        edit->trigger();
        QVERIFY(!game.form.isPlayMode());
        QVERIFY(!save->isEnabled());
        QCOMPARE(edit->text(), "Editando");
        QVERIFY(allOthersEnabled());
        edit->trigger();
        QVERIFY(game.form.isPlayMode());
        QVERIFY(save->isEnabled());
        QCOMPARE(edit->text(), "Editar");
        QVERIFY(allOthersEnabled());
    }

    // Edit mode's black board shows where its focus is: a mark over the board, above the
    // pieces on it, light on black and dark on a light face.
    void theBoardsFocusShowsOnItsBlack()
    {
        ShownGame game;
        game.command("MnuPrepara")->trigger();
        auto *mark = game.view.findChild<FocusMark *>();
        QVERIFY(mark);
        QVERIFY(!mark->isVisible());
        testing::fondoBot(game.view)->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(mark->isVisible());
        QCOMPARE(mark->geometry(), testing::fondoBot(game.view)->geometry());
        const QWidgetList stack = testing::clientArea(game.view)->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
        for (int i = 0; i < kPieceCount; ++i)
            QVERIFY(stack.indexOf(mark) > stack.indexOf(testing::piece(game.view, i)));

        // Drawn alone on either ground: a quarter of its edge at least must stand out from it.
        const int edge = 2 * (mark->width() + mark->height());
        for (const auto &[ground, standsOut] :
             {std::pair<QColor, bool (*)(QColor)>(Qt::black, [](QColor c) { return c.lightness() > 160; }),
              std::pair<QColor, bool (*)(QColor)>(Qt::white, [](QColor c) { return c.lightness() < 96; }),
              std::pair<QColor, bool (*)(QColor)>(Qt::yellow, [](QColor c) { return c.lightness() < 96; })}) {
            QImage drawn(mark->size(), QImage::Format_RGB32);
            drawn.fill(ground);
            mark->render(&drawn, {}, {}, QWidget::RenderFlags());
            int standing = 0;
            for (int y = 0; y < drawn.height(); ++y)
                for (int x = 0; x < drawn.width(); ++x)
                    standing += standsOut(drawn.pixelColor(x, y));
            QVERIFY2(standing >= edge / 4, qPrintable(ground.name()));
        }
        testing::solutionButton(game.view)->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(!mark->isVisible());
    }

    void scrollBarArrowStepsOnce()
    {
        ShownGame game;
        game.clickAt(centreOf(testing::solutionButton(game.view)));
        QScrollBar *bar = testing::scrollBar(game.view);
        QVERIFY(bar->isEnabled());
        QVERIFY(!testing::solutionButton(game.view)->isEnabled());
        const QPoint rightArrow(bar->geometry().right() - 3, bar->geometry().center().y());
        for (int step = 1; step <= 3; ++step) {
            game.clickAt(rightArrow);
            QCOMPARE(bar->value(), step);
            QCOMPARE(testing::counter(game.view)->text(), QString::number(step));
        }
        QCOMPARE(game.form.ShownStep, 3);
        QCOMPARE(game.form.Command1[9].Top, 1720);  // moves 1 to 3 took 6 left and 9 up
        QCOMPARE(bar->contextMenuPolicy(), Qt::PreventContextMenu);
    }

    void thumbDragIsOneRefusedJump()
    {
        ShownGame game;
        game.form.Command2_Click();
        for (int step = 1; step <= 5; ++step)
            game.form.setHScroll1Value(step);
        game.view.render();
        const auto before = game.positions();
        QScrollBar *bar = testing::scrollBar(game.view);

        QStyleOptionSlider option;
        option.initFrom(bar);
        option.orientation = Qt::Horizontal;
        option.minimum = bar->minimum();
        option.maximum = bar->maximum();
        option.sliderPosition = option.sliderValue = bar->value();
        option.pageStep = bar->pageStep();
        option.singleStep = bar->singleStep();
        const QRect thumb =
            bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, bar);
        const QPoint grab = bar->mapTo(bar->window(), thumb.center());

        QSignalSpy changes(bar, &QScrollBar::valueChanged);
        QTest::mousePress(bar->window(), Qt::LeftButton, {}, grab);
        for (int dx = 2; dx <= 12; dx += 2)
            QTest::mouseMove(bar->window(), grab + QPoint(dx, 0));
        QVERIFY(bar->sliderPosition() > 6);  // the thumb went several steps...
        QCOMPARE(changes.count(), 0);         // ...and nothing reached the game yet
        QTest::mouseRelease(bar->window(), Qt::LeftButton, {}, grab + QPoint(12, 0));

        QCOMPARE(changes.count(), 1);
        QVERIFY(changes.first().first().toInt() > 6);
        QCOMPARE(bar->value(), 5);
        QCOMPARE(testing::counter(game.view)->text(), "5");
        QCOMPARE(game.positions(), before);
    }

    void dropOnTheBackgroundSnapsToACell()
    {
        ShownGame game;
        game.command("MnuPrepara")->trigger();  // "Editar"
        QVERIFY(testing::fondoBot(game.view)->isVisible());
        QCOMPARE(testing::piece(game.view, 9)->text(), "");
        drag(game, 9, QPoint(10, 10), [&](const QMimeData *data) {  // grabbed 150 twips inside
            QCOMPARE(game.form.DragPiece, 9);
            // X = 170 px = 2550 twips: wanted Left 2550 + 100 - 150 = 2500, snapped to 2520.
            QVERIFY(dropOn(testing::fondoBot(game.view), QPoint(170, 60), data));
        });
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(game.form.Command1[9].Left, 2520);
        QCOMPARE(game.form.Command1[9].Top, 920);
        QCOMPARE(testing::piece(game.view, 9)->geometry(), QRect(168, 61, 53, 54));
    }

    void rightPressUncoversThePieceUnderneath()
    {
        ShownGame game;
        game.command("MnuPrepara")->trigger();
        drag(game, 6, QPoint(10, 10), [&](const QMimeData *data) {
            QVERIFY(dropOn(testing::piece(game.view, 5), QPoint(10, 10), data));  // 6 onto 5's cell, in front of it
        });
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(game.form.Command1[6].Top, 920);
        QWidget *client = testing::clientArea(game.view);
        const QPoint shared = testing::piece(game.view, 5)->geometry().center();
        QCOMPARE(client->childAt(shared), testing::piece(game.view, 6));

        QTest::mousePress(client->window(), Qt::RightButton, {}, client->mapTo(client->window(), shared));
        QTest::mouseRelease(client->window(), Qt::RightButton, {}, client->mapTo(client->window(), shared));
        QCOMPARE(client->childAt(shared), testing::piece(game.view, 5));

        QTest::mousePress(client->window(), Qt::RightButton, {}, client->mapTo(client->window(), shared));
        QTest::mouseRelease(client->window(), Qt::RightButton, {}, client->mapTo(client->window(), shared));
        QCOMPARE(client->childAt(shared), testing::piece(game.view, 6));
    }

    // A drag from another program or another copy of the game never lands, in either mode,
    // not even while one of our own is running.
    void foreignDropsAreRefused()
    {
        ShownGame game;
        const std::unique_ptr<QMimeData> foreign(foreignPiece());
        const auto before = game.positions();
        for (const char *mode : {"play", "edit"}) {
            QVERIFY2(!dropOn(testing::piece(game.view, 5), QPoint(10, 10), foreign.get()), mode);
            QVERIFY2(!dropOn(testing::fondoBot(game.view), QPoint(170, 60), foreign.get()), mode);
            QCOMPARE(game.positions(), before);
            game.command("MnuPrepara")->trigger();  // "Editar"
        }
        game.command("MnuPrepara")->trigger();
        drag(game, 9, QPoint(10, 10), [&](const QMimeData *) {
            QVERIFY(!dropOn(testing::piece(game.view, 5), QPoint(10, 10), foreign.get()));
        });
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(game.positions(), before);
        QVERIFY(game.form.isPlayMode() == false);
    }

    void aDragThatOutlivesEditModeDropsNothing()
    {
        ShownGame game;
        game.command("MnuPrepara")->trigger();  // "Editar"
        const auto before = game.positions();
        drag(game, 9, QPoint(10, 10), [&](const QMimeData *data) {
            game.command("MnuPrepara")->trigger();  // "Editando": back to play
            QVERIFY(game.form.isPlayMode());
            QVERIFY(!dropOn(testing::piece(game.view, 5), QPoint(10, 10), data));
        });
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(game.positions(), before);
        CHECKED(verifyPlayMode(game.form));
    }

    // In edit mode a press begins the drag: a click is a drop of the piece on itself, which
    // brings it to the front and does not click it.
    void aClickInEditModeBringsThePieceToTheFront()
    {
        ShownGame game;
        game.command("MnuPrepara")->trigger();  // "Editar"
        drag(game, 9, QPoint(10, 10), [&](const QMimeData *data) {
            QVERIFY(dropOn(testing::piece(game.view, 8), QPoint(63, 10), data));  // onto 8's right-hand cell
        });
        if (QTest::currentTestFailed())
            return;
        QWidget *client = testing::clientArea(game.view);
        const QPoint shared = testing::piece(game.view, 9)->geometry().center();
        QCOMPARE(client->childAt(shared), testing::piece(game.view, 9));
        game.form.HScroll1.Enabled = true;  // a click on a piece would end the viewer

        game.clickAt(testing::piece(game.view, 8)->geometry().topLeft() + QPoint(10, 10));
        QCOMPARE(client->childAt(shared), testing::piece(game.view, 8));
        QCOMPARE(game.form.Command1[8].Left, 1720);
        QCOMPARE(game.form.Command1[8].Top, 2520);
        QVERIFY(!testing::piece(game.view, 8)->isDown());
        QVERIFY(game.form.HScroll1.Enabled);

        game.form.HScroll1.Enabled = false;
        QTest::mousePress(client->window(), Qt::RightButton, {}, client->mapTo(client->window(), shared));
        QTest::mouseRelease(client->window(), Qt::RightButton, {}, client->mapTo(client->window(), shared));
        QCOMPARE(client->childAt(shared), testing::piece(game.view, 9));
    }

    // A second press soon after a click, which Qt delivers as a double click, grabs the piece
    // as any press does: it drags, and its release clicks nothing.
    void aQuickSecondGrabDrags()
    {
        ShownGame game;
        game.command("MnuPrepara")->trigger();  // "Editar"
        GraphicalButton *piece = testing::piece(game.view, 9);
        const QPointF at(10, 10);
        auto send = [piece](QEvent::Type type, QPointF point, Qt::MouseButtons held) {
            const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
            QMouseEvent event(type, point, piece->mapToGlobal(point), button, held, Qt::NoModifier);
            QCoreApplication::sendEvent(piece, &event);
        };
        auto doubleClick = [&](std::function<void()> between) {
            send(QEvent::MouseButtonPress, at, Qt::LeftButton);
            send(QEvent::MouseButtonRelease, at, Qt::NoButton);
            send(QEvent::MouseButtonDblClick, at, Qt::LeftButton);
            between();
            send(QEvent::MouseButtonRelease, at + QPointF(12, 0), Qt::NoButton);
        };
        bool dragged = false;
        game.whileDragging = [&](const QMimeData *carried) {
            dragged = true;
            QVERIFY(dropOn(testing::fondoBot(game.view), QPoint(170, 60), carried));
        };
        doubleClick([&] { send(QEvent::MouseMove, at + QPointF(12, 0), Qt::LeftButton); });
        QVERIFY(dragged);
        QCOMPARE(game.form.Command1[9].Left, 2520);
        QCOMPARE(game.form.Command1[9].Top, 920);

        game.form.HScroll1.Enabled = true;  // a click on a piece would end the viewer
        doubleClick([] {});
        QVERIFY(game.form.HScroll1.Enabled);
        QVERIFY(!piece->isDown());
    }

    // Every command of the menus, found by its place in its menu as the player finds it,
    // with its caption, does what its entry says.
    void eachMenuCommandDoesItsOwnWork()
    {
        struct Command {
            const char *menu;     // the caption on the menu bar
            int place;            // its place in that menu, or -1 for an entry on the bar itself
            const char *caption;
            std::function<void(ShownGame &)> checkDone;
        };
        const std::vector<Command> commands = {
            {"Juego", 0, "Guardar", [](ShownGame &g) {
                 QCOMPARE(g.savedGame.contents, std::optional(formatSavedGame(g.form.savedPosition())));
                 QVERIFY(g.savedGame.contents != std::optional(testing::kSolvedFile));
             }},
            {"Juego", 1, "Cargar", [](ShownGame &g) { QCOMPARE(g.positions(), testing::positionsOf(testing::kSolvedLayout)); }},
            {"Juego", 2, "Reiniciar", [](ShownGame &g) { QCOMPARE(g.positions(), testing::positionsOf(testing::kStartLayout)); }},
            {"Juego", 3, "Salir", [](ShownGame &g) { QCOMPARE(g.program.ended, 1); }},
            {"Editar", -1, "Editar", [](ShownGame &g) { QVERIFY(!g.form.isPlayMode()); }},
            {"Ayuda", 0, "Instrucciones", [](ShownGame &g) {
                 QCOMPARE(g.shell.requests.size(), 1u);
                 QCOMPARE(g.shell.requests[0].file, "Instrucciones.htm");
             }},
            {"Ayuda", 1, "Acerca de...", [](ShownGame &g) { QCOMPARE(g.about.captions.size(), 2u); }},
        };
        for (const Command &command : commands) {
            ShownGame game;
            game.messageBoxes.answers = {true};
            game.savedGame.contents = testing::kSolvedFile;
            game.form.Command1_Click(4);  // a move, for "Reiniciar" to undo
            QAction *entry = nullptr;
            for (QAction *onBar : game.view.menuBar()->actions()) {
                if (onBar->text() == command.menu)
                    entry = command.place < 0 ? onBar : onBar->menu()->actions().value(command.place);
            }
            QVERIFY2(entry, command.caption);
            QCOMPARE(entry->text(), command.caption);
            entry->trigger();
            command.checkDone(game);
            if (QTest::currentTestFailed()) {
                qWarning() << "after" << command.caption;
                return;
            }
        }
    }

    // Each notch of the wheel over the solution's bar is one step, down and away forward.
    void theWheelStepsOnceANotch()
    {
        ShownGame game;
        testing::solutionButton(game.view)->click();
        QScrollBar *bar = testing::scrollBar(game.view);
        auto turn = [bar](int angle) {
            const QPointF at = bar->rect().center();
            QWheelEvent wheel(at, bar->mapToGlobal(at), QPoint(), QPoint(0, angle), Qt::NoButton, Qt::NoModifier,
                              Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(bar, &wheel);
        };
        turn(-120);
        QCOMPARE(game.form.HScroll1.Value(), 1);
        turn(-120);
        QCOMPARE(game.form.HScroll1.Value(), 2);
        turn(120);
        QCOMPARE(game.form.HScroll1.Value(), 1);
        turn(60);  // half a notch, then the other half
        QCOMPARE(game.form.HScroll1.Value(), 1);
        turn(60);
        QCOMPARE(game.form.HScroll1.Value(), 0);
        QCOMPARE(game.form.Steps, 0);
        QCOMPARE(game.positions(), testing::positionsOf(testing::kStartLayout));
    }

    void exitQuestionGoesThroughTheSeam()
    {
        ShownGame game;
        game.messageBoxes.answers = {false};
        game.command("MnuExit")->trigger();
        QCOMPARE(game.messageBoxes.shown, (std::vector<ShownBox>{{ShownBox::Question, "Quieres salir?"}}));
        QCOMPARE(game.program.ended, 0);
    }

    // Plain buttons with Spanish texts, also where the desktop's theme would put icons on them.
    void realBoxesSpeakSpanish()
    {
        struct IconsOnButtons : QProxyStyle {
            int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                          QStyleHintReturn *returned) const override
            {
                return hint == SH_DialogButtonBox_ButtonsHaveIcons
                    ? 1
                    : QProxyStyle::styleHint(hint, option, widget, returned);
            }
        };
        const QString styleBefore = QApplication::style()->name();
        QApplication::setStyle(new IconsOnButtons);
        const auto restoreStyle = qScopeGuard([&] { QApplication::setStyle(styleBefore); });
        QtMessageBoxes boxes;
        int beforeModal = 0;
        boxes.setBeforeModal([&] { ++beforeModal; });
        QMessageBox *box = nullptr;
        QStringList buttons;

        answerNextBox(&box, &buttons, "No");
        QVERIFY(!boxes.askYesNo("Quieres salir?"));
        QVERIFY(box);
        QCOMPARE(buttons, (QStringList{"Sí", "No"}));

        buttons.clear();
        answerNextBox(&box, &buttons, "Sí");
        QVERIFY(boxes.askYesNo("Quieres salir?"));

        buttons.clear();
        answerNextBox(&box, &buttons, "Aceptar");
        boxes.inform("Felicidades!!. Lo has logrado.");
        QCOMPARE(buttons, QStringList{"Aceptar"});
        QCOMPARE(beforeModal, 3);
    }

    // A question put away without an answer is answered "No": by Escape, or closed by its
    // title bar's cross or the window manager.
    void questionsDefaultToYesAndEscapeToNo_data()
    {
        QTest::addColumn<bool>("byEscape");
        QTest::newRow("Escape") << true;
        QTest::newRow("closed by the title bar") << false;
    }
    void questionsDefaultToYesAndEscapeToNo()
    {
        QFETCH(bool, byEscape);
        QtMessageBoxes boxes;
        QTimer::singleShot(2000, putAwayAnyBox);  // whatever the checks below found
        QTimer::singleShot(0, [byEscape] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            QVERIFY(box);
            QCOMPARE(box->windowTitle(), "Trabadillo");
            QCOMPARE(box->icon(), QMessageBox::Question);
            QCOMPARE(box->defaultButton(), box->button(QMessageBox::Yes));
            // The shortest question leaves the title bar room for the whole title: GNOME 48's
            // frame cuts "Trabadillo" in a box narrower than 200 pixels.
            QVERIFY2(box->width() >= 200, qPrintable(QString("%1 pixels wide").arg(box->width())));
            if (byEscape)
                QTest::keyClick(box, Qt::Key_Escape);
            else
                box->close();
        });
        QVERIFY(!boxes.askYesNo("Quieres salir?"));
    }

    void shellTargets_data()
    {
        QTest::addColumn<QString>("verb");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QUrl>("target");
        QTest::newRow("help page beside the program")
            << "Open" << "Instrucciones.htm" << "/opt/game" << QUrl::fromLocalFile("/opt/game/Instrucciones.htm");
        QTest::newRow("mail link") << "Open" << "mailto:tb@example.org" << "/opt/game" << QUrl("mailto:tb@example.org");
        QTest::newRow("web link") << "Open" << "http://www.example.org" << "/opt/game" << QUrl("http://www.example.org");
        QTest::newRow("other verbs open nothing") << "Print" << "Instrucciones.htm" << "/opt/game" << QUrl();
        QTest::newRow("no program folder, no page") << "Open" << "Instrucciones.htm" << "" << QUrl();
    }
    void shellTargets()
    {
        QFETCH(QString, verb);
        QFETCH(QString, file);
        QFETCH(QString, folder);
        QFETCH(QUrl, target);
        const ShellRequest request{0, verb.toStdString(), file.toStdString(), "", folder.toStdString(), kShowNormal};
        QCOMPARE(shellTarget(request), target);
    }

    // The desktop's opener runs in the program's folder, whatever the folder's name is made
    // of (here Latin-1, not UTF-8), with the address as its one argument and the file-size
    // signal as a program expects it, not ignored as the game has it.
    void theShellOpensInTheProgramsFolder()
    {
        keepRunningWhenFilesGrowTooLarge();  // as the game does at start-up
        QTemporaryDir bin, parent;
        // Qt cannot name it to remove it with its parent: it goes first.
        const struct Folder {
            QByteArray name;
            ~Folder() { ::rmdir(name.constData()); }
        } programFolderHolder{QFile::encodeName(parent.path()) + "/a\xf1o"};
        const QByteArray &programFolder = programFolderHolder.name;
        QCOMPARE(::mkdir(programFolder.constData(), 0700), 0);
        const QString record = bin.filePath("opened");
        QFile opener(bin.filePath("xdg-open"));
        QVERIFY(opener.open(QIODevice::WriteOnly));
        opener.write(QString("#!/bin/sh\npwd -P > '%1.part'\necho \"$#:$1\" >> '%1.part'\n"
                             "grep SigIgn /proc/self/status >> '%1.part'\nmv '%1.part' '%1'\n")
                         .arg(record)
                         .toUtf8());
        opener.close();
        opener.setPermissions(opener.permissions() | QFileDevice::ExeOwner);
        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", bin.path().toUtf8() + ":" + path);

        const QString web = "http://example.org/a;$(touch%20x)&b";
        QtShell().execute({0, "Open", web.toStdString(), "", programFolder.toStdString(), kShowNormal});
        QTRY_VERIFY(QFile::exists(record));
        QFile seen(record);
        QVERIFY(seen.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = seen.readAll().split('\n');
        QCOMPARE(lines.value(0), QFile::encodeName(QFileInfo(parent.path()).canonicalFilePath()) + "/a\xf1o");
        QCOMPARE(lines.value(1), "1:" + QUrl(web).toEncoded());
        const qulonglong ignored = lines.value(2).mid(lines.value(2).indexOf('\t') + 1).toULongLong(nullptr, 16);
        QCOMPARE(ignored & (1ull << (SIGXFSZ - 1)), 0ull);

        // The help page: the folder's bytes exactly, never a page of that name elsewhere.
        seen.close();
        QFile::remove(record);
        QtShell().execute({0, "Open", "Instrucciones.htm", "", programFolder.toStdString(), kShowNormal});
        QTRY_VERIFY(QFile::exists(record));
        QVERIFY(seen.open(QIODevice::ReadOnly));
        QCOMPARE(seen.readAll().split('\n').value(1),
                 "1:file://" + QUrl::toPercentEncoding(QFileInfo(parent.path()).canonicalFilePath(), "/") + "/a%F1o/Instrucciones.htm");
        qputenv("PATH", path);
    }
};

QTEST_MAIN(TestMainWindowView)
#include "test_main_window_view.moc"
