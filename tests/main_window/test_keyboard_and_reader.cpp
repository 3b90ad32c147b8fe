// The game from the keyboard alone, and as a screen reader reads it through Qt's
// accessibility interfaces.
#include <QTest>

#include <algorithm>
#include <cmath>
#include <QSignalSpy>

#include <QAccessible>
#include <QCursor>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>

#include "core/board/directions.h"
#include "qt/widgets/click_label.h"
#include "qt/widgets/design_units.h"
#include "qt/widgets/graphical_button.h"
#include "qt/reader/spoken_notice.h"
#include "qt/main_window/main_window_view.h"
#include "support/fake_desktop.h"
#include "support/game_checks.h"
#include "support/layouts.h"
#include "support/reader.h"
#include "support/shown_game.h"
#include "support/window_parts.h"

using namespace trabadillo;
using namespace trabadillo::testing;

namespace {

// The main window shown and active, so that keys reach it.
struct ActiveGame : ShownGame {
    ActiveGame()
    {
        view.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&view));
    }
    QWidget *focus() const { return QApplication::focusWidget(); }
    void press(Qt::Key key) { QTest::keyClick(focus(), key); }
    // Tab until `widget` has the focus; false when it never comes.
    bool tabTo(QWidget *widget)
    {
        for (int i = 0; i < 20 && focus() != widget; ++i)
            press(Qt::Key_Tab);
        return focus() == widget;
    }
    // By keys, piece 5 left into the gap, then piece 6 offered left or up (`second` presses it).
    bool offerSixLeftOrUp(Qt::Key second = Qt::Key_Space)
    {
        if (!tabTo(testing::piece(view, 5)))
            return false;
        press(Qt::Key_Space);
        if (!tabTo(testing::piece(view, 6)))
            return false;
        press(second);
        return testing::marker(view, 0)->isVisible();
    }
};

// The contrast of two colours as the web's accessibility guidelines measure it: from 1 (the
// same) to 21 (black and white).
double contrast(const QColor &a, const QColor &b)
{
    const auto luminance = [](const QColor &c) {
        const auto linear = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Whether any of the four pixels from (x, y) a step (dx, dy) apart stands out.
template <typename StandsOut> bool bandStandsOut(StandsOut standsOut, int x, int y, int dx, int dy)
{
    for (int i = 0; i < 4; ++i)
        if (standsOut(x + i * dx, y + i * dy))
            return true;
    return false;
}

QString name(QObject *object) { return reader(object)->text(QAccessible::Name); }

// A control's name as a reader is told it, up to what a piece adds of itself after a comma.
QString shortName(QObject *object) { return name(object).section(", ", 0, 0); }

// What a reader is told of a control besides its short name: its description, or what its name
// or its caption (where a caption labels it) says after the short name ("Ficha 6, ...").
QString description(QObject *object)
{
    QAccessibleInterface *control = reader(object);
    const QString own = control->text(QAccessible::Description);
    const auto labels = control->relations(QAccessible::Label);
    const QString told = labels.isEmpty() ? name(object) : labels.first().first->text(QAccessible::Name);
    const QString rest = told.section(", ", 1);
    if (!own.isEmpty() && !rest.isEmpty())
        return "told twice over";
    if (!labels.isEmpty() && told.section(", ", 0, 0) != shortName(object))
        return "a caption without the name: " + told;
    return own.isEmpty() ? rest : own;
}

// What the game hands a screen reader while it lives, in order: each focus change (as Qt
// tells a reader of it) and each sentence of news.
class ReaderEvents {
public:
    explicit ReaderEvents(SpokenNotice *notice)
    {
        QObject::connect(qApp, &QApplication::focusChanged, &m_context,
                         [this](QWidget *, QWidget *now) { m_seen.emplace_back("focus", now); });
        QObject::connect(notice, &SpokenNotice::spoken, &m_context, [this, notice] { m_seen.emplace_back("news", notice); });
    }
    // Where the first event of `kind` on `object` (any object: null) came, or -1.
    int first(const char *kind, QObject *object = nullptr) const
    {
        for (std::size_t i = 0; i < m_seen.size(); ++i)
            if (m_seen[i].first == kind && (!object || m_seen[i].second == object))
                return int(i);
        return -1;
    }

private:
    QObject m_context;
    std::vector<std::pair<QByteArray, QObject *>> m_seen;
};

Qt::Key keyOf(char letter)
{
    switch (directionOfLetter(letter)) {
    case kLeft: return Qt::Key_Left;
    case kRight: return Qt::Key_Right;
    case kUp: return Qt::Key_Up;
    default: return Qt::Key_Down;
    }
}

}  // namespace

class TestKeyboardAndReader : public QObject {
    Q_OBJECT

private slots:
    // The built-in solution played with Tab, Space or Enter and, where a piece offers two
    // destinations, the arrow key of its move; then the whole solution stepped forward and
    // back on the scrollbar.
    void aWholeGameFromTheKeyboard()
    {
        ActiveGame game;
        QCOMPARE(game.focus(), testing::solutionButton(game.view));
        for (int step = 1; step <= kSolutionSteps; ++step) {
            const std::string move = game.form.Solution[step];
            QVERIFY2(game.tabTo(testing::piece(game.view, move[0] - '0')), move.c_str());
            game.press(step % 2 ? Qt::Key_Space : Qt::Key_Return);
            if (testing::marker(game.view, 0)->isVisible())
                game.press(keyOf(move[1]));
            QCOMPARE(game.form.Steps, step);
        }
        QCOMPARE(game.messageBoxes.shown.size(), 1u);
        QCOMPARE(game.messageBoxes.shown[0].text, "Felicidades!!. Lo has logrado.");

        // "Solución" hands the focus to the scrollbar, which steps the right way.
        QVERIFY(game.tabTo(testing::solutionButton(game.view)));
        game.press(Qt::Key_Return);
        QCOMPARE(game.focus(), testing::scrollBar(game.view));
        const auto start = game.positions();
        for (int step = 1; step <= kSolutionSteps; ++step)
            game.press(step % 3 == 0 ? Qt::Key_PageDown : step % 3 == 1 ? Qt::Key_Right : Qt::Key_Down);
        QCOMPARE(game.form.Steps, kSolutionSteps);
        QCOMPARE(game.form.Command1[3].Left, 2520);
        QCOMPARE(game.form.Command1[3].Top, 920);
        for (int step = kSolutionSteps - 1; step >= 0; --step) {
            game.press(step % 3 == 0 ? Qt::Key_PageUp : step % 3 == 1 ? Qt::Key_Left : Qt::Key_Up);
            QCOMPARE(testing::scrollBar(game.view)->value(), step);
        }
        QCOMPARE(game.positions(), start);
    }

    // Home and End ask for the ends of the scrollbar, a jump refused unless it is one step.
    void homeAndEndAreJumps()
    {
        ActiveGame game;
        game.press(Qt::Key_Space);  // "Solución"
        QCOMPARE(game.focus(), testing::scrollBar(game.view));
        game.press(Qt::Key_End);
        QCOMPARE(game.form.HScroll1.Value(), 0);
        game.press(Qt::Key_Right);
        game.press(Qt::Key_End);
        QCOMPARE(game.form.HScroll1.Value(), 1);
        game.press(Qt::Key_Home);
        QCOMPARE(game.form.HScroll1.Value(), 0);
        QCOMPARE(testing::counter(game.view)->text(), "0");
    }

    // While two destinations show, arrows that point elsewhere do nothing, whatever has the
    // focus; once the choice is over they go to the focused control again.
    void otherArrowsWaitForTheChoice()
    {
        ActiveGame game;
        QVERIFY(game.offerSixLeftOrUp(Qt::Key_Return));
        QCOMPARE(game.focus(), testing::piece(game.view, 6));
        game.press(Qt::Key_Right);
        game.press(Qt::Key_Down);
        QVERIFY(testing::marker(game.view, 0)->isVisible());
        QCOMPARE(game.form.Steps, 1);
        game.press(Qt::Key_Up);
        QCOMPARE(game.form.Command1[6].Top, 920);
        QCOMPARE(game.form.Steps, 2);
        QVERIFY(!testing::marker(game.view, 0)->isVisible());
    }

    // Coming back from another application or from a message box of the game leaves the
    // focus where the player left it; coming back from another window of the game (the about
    // window) gives it to "Solución".
    void activationAfterOurWindowsOnly()
    {
        ActiveGame game;
        QVERIFY(game.tabTo(testing::piece(game.view, 0)));
        emit qApp->focusWindowChanged(nullptr);  // another application took the focus
        QEvent activate(QEvent::WindowActivate);
        QCoreApplication::sendEvent(&game.view, &activate);
        QCOMPARE(game.focus(), testing::piece(game.view, 0));

        QMessageBox box;  // "Quieres salir?", answered "No"
        box.show();
        emit qApp->focusWindowChanged(box.windowHandle());
        QCoreApplication::sendEvent(&game.view, &activate);
        QCOMPARE(game.focus(), testing::piece(game.view, 0));
        box.hide();

        QDialog other;  // another window of the game, the about window say
        other.show();
        emit qApp->focusWindowChanged(other.windowHandle());
        QCoreApplication::sendEvent(&game.view, &activate);
        QCOMPARE(game.focus(), testing::solutionButton(game.view));
    }

    // The arrows choose a destination only on their way to the board: in the menu bar and in
    // an open menu they move between the entries, as Qt's menus have them.
    void theMenusKeepTheirArrows()
    {
        ActiveGame game;
        QVERIFY(game.offerSixLeftOrUp());

        game.view.menuBar()->setFocus(Qt::MenuBarFocusReason);  // as Alt leaves it
        QTest::keyClick(game.view.menuBar(), Qt::Key_Left);
        QTest::keyClick(game.view.menuBar(), Qt::Key_Down);
        QMenu *menu = game.view.findChild<QMenu *>();
        menu->popup(QPoint(0, 0));
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        QTest::keyClick(menu, Qt::Key_Left);
        QTest::keyClick(menu, Qt::Key_Up);
        menu->hide();
        QCOMPARE(game.form.Steps, 1);
        QVERIFY(testing::marker(game.view, 0)->isVisible());
        QCOMPARE(game.form.Command1[6].Left, 3320);
        QCOMPARE(game.form.Command1[6].Top, 1720);
    }

    // A move by the mouse hands the focus to "Solución": the reader hears the new focus
    // first and the move after it, never the other way round.
    void theReaderHearsTheFocusBeforeTheNews()
    {
        ActiveGame game;
        const ReaderEvents reader(testing::notice(game.view));
        QTest::mouseClick(testing::piece(game.view, 5), Qt::LeftButton);
        QCOMPARE(game.form.Steps, 1);
        QVERIFY(reader.first("news") >= 0);
        const int focus = reader.first("focus", testing::solutionButton(game.view));
        QVERIFY(focus >= 0);
        QVERIFY2(focus < reader.first("news"), "the news came before the focus");
    }

    // A menu opened by the mouse, then Right onto "Editar", which has no menu: the menu bar
    // stays lit and keeps the keys until it lets them go; no key moves a piece meanwhile.
    void aLitMenuBarKeepsTheKeys()
    {
        ActiveGame game;
        QVERIFY(game.offerSixLeftOrUp());
        QMenuBar *bar = game.view.menuBar();
        QAction *gameMenu = game.view.findChild<QMenu *>()->menuAction();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(gameMenu).center());
        QMenu *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QVERIFY(menu);
        QTest::keyClick(menu, Qt::Key_Right);
        QTRY_VERIFY(!QApplication::activePopupWidget());
        QCOMPARE(bar->activeAction(), game.command("MnuPrepara"));
        for (Qt::Key key : {Qt::Key_Up, Qt::Key_Down})
            QTest::keyClick(game.focus(), key);
        QCOMPARE(game.form.Steps, 1);
        QVERIFY(testing::marker(game.view, 0)->isVisible());
        QVERIFY(game.form.isPlayMode());
        // Left and Right walk the bar (Left opens the menu before it, as the bar walks from
        // menu to menu), and the choice of piece 6's two ways stays open.
        QTest::keyClick(game.focus(), Qt::Key_Left);
        QCOMPARE(bar->activeAction(), gameMenu);
        QTRY_VERIFY(QApplication::activePopupWidget());
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Right);
        QTRY_VERIFY(!QApplication::activePopupWidget());
        QCOMPARE(bar->activeAction(), game.command("MnuPrepara"));
        QTest::keyClick(game.focus(), Qt::Key_Right);
        QCOMPARE(bar->activeAction(), game.command("MnuHelpp"));
        QTRY_VERIFY(QApplication::activePopupWidget());
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Left);
        QTRY_VERIFY(!QApplication::activePopupWidget());
        QCOMPARE(bar->activeAction(), game.command("MnuPrepara"));
        QCOMPARE(game.form.Steps, 1);
        QVERIFY(testing::marker(game.view, 0)->isVisible());

        QTest::keyClick(game.focus(), Qt::Key_Return);  // "Editar" itself
        QVERIFY(!game.form.isPlayMode());
        QVERIFY(!bar->activeAction());
        QVERIFY(game.tabTo(testing::piece(game.view, 9)));
        QTest::keyClick(game.focus(), Qt::Key_Up, Qt::ControlModifier);
        QCOMPARE(game.form.Command1[9].Top, 1720);  // the keys are the board's again

        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(gameMenu).center());
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Right);
        QTRY_VERIFY(bar->activeAction());
        QTest::keyClick(game.focus(), Qt::Key_Escape);
        QVERIFY(!bar->activeAction());
        QTest::keyClick(game.focus(), Qt::Key_Down, Qt::ControlModifier);
        QCOMPARE(game.form.Command1[9].Top, 2520);

        // Ctrl or Shift with an arrow stays with the bar, as on a bar lit with Alt: the piece
        // with the focus keeps its place. A key the bar has no use for lets it go and does its
        // own work.
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(gameMenu).center());
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Right);
        QTRY_VERIFY(bar->activeAction());
        for (auto [key, modifier] : {std::pair(Qt::Key_Up, Qt::ControlModifier), std::pair(Qt::Key_Up, Qt::ShiftModifier),
                                     std::pair(Qt::Key_Down, Qt::ShiftModifier)})
            QTest::keyClick(game.focus(), key, modifier);
        QCOMPARE(bar->activeAction(), game.command("MnuPrepara"));
        QCOMPARE(game.form.Command1[9].Top, 2520);
        QSignalSpy said(testing::notice(game.view), &SpokenNotice::spoken);
        QTest::keyClick(game.focus(), Qt::Key_P);
        QVERIFY(!bar->activeAction());
        QCOMPARE(said.count(), 1);
    }

    // An entry lit only because the pointer rests on it leaves the keys with the board: the
    // arrow takes one of the two ways piece 6 was offered.
    void aBarLitByThePointerLeavesTheKeys()
    {
        ActiveGame game;
        QVERIFY(game.offerSixLeftOrUp());
        QMenuBar *bar = game.view.menuBar();
        const QPoint onEditar = bar->actionGeometry(game.command("MnuPrepara")).center();
        QCursor::setPos(bar->mapToGlobal(onEditar));
        QMouseEvent rest(QEvent::MouseMove, onEditar, bar->mapToGlobal(onEditar), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(bar, &rest);
        QTRY_COMPARE(bar->activeAction(), game.command("MnuPrepara"));
        QTest::keyClick(game.focus(), Qt::Key_Up);
        QCOMPARE(game.form.Steps, 2);
        QCOMPARE(testing::notice(game.view)->sentence(), "Ficha 6 a columna 5, fila 2. Pasos: 2");
    }

    // In edit mode Ctrl and an arrow place the focused piece a cell that way, as a drop there
    // would: onto another piece too, never past the edge, and then in front.
    void editModeFromTheKeyboard_data()
    {
        QTest::addColumn<int>("piece");
        QTest::addColumn<int>("key");
        QTest::addColumn<QPoint>("to");
        QTest::newRow("right, onto piece 4") << 3 << int(Qt::Key_Right) << QPoint(920, 920);
        QTest::newRow("left, to an empty cell") << 5 << int(Qt::Key_Left) << QPoint(2520, 920);
        QTest::newRow("up, onto piece 3") << 7 << int(Qt::Key_Up) << QPoint(120, 1720);
        QTest::newRow("left, past the edge") << 0 << int(Qt::Key_Left) << QPoint(120, 120);
        QTest::newRow("down, past the edge") << 9 << int(Qt::Key_Down) << QPoint(3320, 2520);
    }
    void editModeFromTheKeyboard()
    {
        QFETCH(int, piece);
        QFETCH(int, key);
        QFETCH(QPoint, to);
        ActiveGame game;
        game.command("MnuPrepara")->trigger();
        QVERIFY(game.tabTo(testing::piece(game.view, piece)));
        const QString before = description(testing::piece(game.view, piece));
        QTest::keyClick(game.focus(), Qt::Key(key), Qt::ControlModifier);
        QCOMPARE(QPoint(game.form.Command1[piece].Left, game.form.Command1[piece].Top), to);
        QCOMPARE(game.focus(), testing::piece(game.view, piece));
        if (to == QPoint(game.form.InitLeft[piece], game.form.InitTop[piece])) {
            QCOMPARE(description(testing::piece(game.view, piece)), before);
            return;
        }
        QVERIFY(description(testing::piece(game.view, piece)) != before);  // the reader hears the new cells
        QCOMPARE(game.form.ZOrder.backToFront().back(), piece);
        QCOMPARE(game.form.ZOrder.backToFront().front(), kFondoBot);
    }

    // The context-menu key and Shift+F10 send the focused piece behind the others, as the
    // right button does; the arrows alone move the focus; leaving edit mode refuses overlaps.
    void editModeKeysForStackingAndFocus()
    {
        ActiveGame game;
        game.command("MnuPrepara")->trigger();
        QVERIFY(game.tabTo(testing::piece(game.view, 3)));
        QTest::keyClick(game.focus(), Qt::Key_Right, Qt::ControlModifier);  // onto piece 4
        QWidget *client = testing::clientArea(game.view);
        const QPoint shared = testing::piece(game.view, 4)->geometry().center();
        QCOMPARE(client->childAt(shared), testing::piece(game.view, 3));
        QTest::keyClick(game.focus(), Qt::Key_Menu);
        QCOMPARE(client->childAt(shared), testing::piece(game.view, 4));
        QCOMPARE(game.form.ZOrder.backToFront()[1], 3);
        QTest::keyClick(testing::piece(game.view, 4), Qt::Key_F10, Qt::ShiftModifier);
        QCOMPARE(client->childAt(shared), testing::piece(game.view, 3));

        const auto placed = game.positions();
        game.press(Qt::Key_Right);
        QVERIFY(game.focus() != testing::piece(game.view, 3));
        QCOMPARE(game.positions(), placed);

        game.command("MnuPrepara")->trigger();
        QCOMPARE(game.messageBoxes.shown.back().text, "No puede haber fichas superpuestas.");
        QVERIFY(!game.form.isPlayMode());
    }

    // "Editando" chosen by keys with the focus on "Tablero" hides it: the focus goes on to the
    // next control in the tab order that can take it, not to the menu bar.
    void theFocusLeavesAHiddenControl()
    {
        ActiveGame game;
        game.command("MnuPrepara")->trigger();
        QVERIFY(game.tabTo(testing::fondoBot(game.view)));
        QTest::keyClick(game.focus(), Qt::Key_Alt);
        QCOMPARE(game.focus(), game.view.menuBar());
        QTest::keyClick(game.focus(), Qt::Key_Right);  // "Editando"
        QTest::keyClick(game.focus(), Qt::Key_Return);
        QVERIFY(game.form.isPlayMode());
        QTRY_COMPARE(game.focus(), testing::piece(game.view, 6));  // the first of the tab order
    }

    // The scrollbar and the black board show that they have the focus, the board in a light
    // colour: what is drawn with the focus differs from what is drawn without it.
    void theFocusIsVisible()
    {
        ActiveGame game;
        game.press(Qt::Key_Space);  // "Solución": the focus goes to the bar
        QCOMPARE(game.focus(), testing::scrollBar(game.view));
        const QImage barWithFocus = testing::scrollBar(game.view)->grab().toImage();
        QVERIFY(game.tabTo(testing::piece(game.view, 6)));
        QVERIFY(testing::scrollBar(game.view)->grab().toImage() != barWithFocus);

        game.command("MnuPrepara")->trigger();
        const QImage board = testing::fondoBot(game.view)->grab().toImage();
        QVERIFY(game.tabTo(testing::fondoBot(game.view)));
        const QImage boardWithFocus = testing::fondoBot(game.view)->grab().toImage();
        int light = 0;
        for (int y = 0; y < board.height(); ++y)
            for (int x = 0; x < board.width(); ++x)
                if (board.pixel(x, y) != boardWithFocus.pixel(x, y))
                    light += QColor(boardWithFocus.pixel(x, y)).lightness() > 200 ? 1 : -1000;
        QVERIFY2(light > 100, qPrintable(QString::number(light)));

        // The pieces cover all of the board's edge: its mark is drawn above them, all round.
        QWidget *client = testing::clientArea(game.view);
        const QImage seenWithFocus = client->grab().toImage();
        game.press(Qt::Key_Tab);
        QVERIFY(game.focus() != testing::fondoBot(game.view));
        const QImage seen = client->grab().toImage();
        const QRect edge = testing::fondoBot(game.view)->geometry();
        int marked = 0;
        for (int y = 0; y < seen.height(); ++y)
            for (int x = 0; x < seen.width(); ++x)
                marked += seen.pixel(x, y) != seenWithFocus.pixel(x, y);
        QVERIFY2(marked > edge.width() + edge.height(), qPrintable(QString::number(marked)));
    }

    // A player who sees little finds the focused piece on every face: all round the mark, a
    // line of it stands out from the face by at least three to one.
    void theFocusMarkStandsOutOnEveryFace_data()
    {
        QTest::addColumn<int>("piece");
        QTest::newRow("blue, the darkest") << 1;
        QTest::newRow("purple") << 8;
        QTest::newRow("yellow, the lightest") << 4;
        QTest::newRow("cyan") << 2;
        QTest::newRow("silver") << 7;
    }
    void theFocusMarkStandsOutOnEveryFace()
    {
        QFETCH(int, piece);
        ActiveGame game;
        QWidget *button = testing::piece(game.view, piece);
        QVERIFY(game.tabTo(button));
        const QImage seen = button->grab().toImage();
        const QColor face = seen.pixelColor(seen.width() / 2, 3);  // beside the caption, inside the bevel
        QCOMPARE(face, fromBgr(game.form.Command1[piece].BackColor));
        const auto standsOut = [&](int x, int y) { return contrast(seen.pixelColor(x, y), face) >= 3; };
        // The mark lies within the bevel's two pixels and two more of the face: look along a
        // band of pixels 4 to 7 from each edge, as the mark may be drawn anywhere in it.
        int sides = 0, spots = 0;
        for (int x = 8; x < seen.width() - 8; ++x, ++spots)
            sides += bandStandsOut(standsOut, x, 4, 0, 1) && bandStandsOut(standsOut, x, seen.height() - 5, 0, -1);
        for (int y = 8; y < seen.height() - 8; ++y, ++spots)
            sides += bandStandsOut(standsOut, 4, y, 1, 0) && bandStandsOut(standsOut, seen.width() - 5, y, -1, 0);
        QVERIFY2(sides == spots, qPrintable(QString("%1 of %2 places around the mark").arg(sides).arg(spots)));
    }

    void theWindowKeepsItsSize()
    {
        ActiveGame game;
        QCOMPARE(game.view.minimumSize(), game.view.maximumSize());
        QVERIFY(!(game.view.windowFlags() & Qt::WindowMaximizeButtonHint));
        game.view.resize(800, 600);
        QCOMPARE(game.view.size(), game.view.minimumSize());
    }

    void theReaderNamesEveryControl()
    {
        ActiveGame game;
        QCOMPARE(shortName(testing::piece(game.view, 3)), "Ficha 3");
        QCOMPARE(description(testing::piece(game.view, 3)), "grande, 2 por 2; columnas 1 y 2, filas 2 y 3; no puede moverse");
        QCOMPARE(description(testing::piece(game.view, 4)), "alta, 1 por 2; columna 3, filas 2 y 3; puede ir a la derecha");
        QCOMPARE(description(&game.view), "");
        QCOMPARE(name(testing::counter(game.view)), "Pasos: 0");
        QCOMPARE(reader(testing::counter(game.view))->role(), QAccessible::StatusBar);  // the reader's status bar command
        QCOMPARE(name(testing::scrollBar(game.view)), "Solución, 172 pasos");
        QCOMPARE(name(testing::solutionButton(game.view)), "Solución");
        QCOMPARE(name(testing::fondoBot(game.view)), "Tablero");

        // A piece's value is the cell it stands on, of the twenty, counted row by row: piece 4's
        // top cell is column 3 of row 2.
        QAccessibleValueInterface *place = reader(testing::piece(game.view, 4))->valueInterface();
        QVERIFY(place);
        QCOMPARE(place->currentValue().toInt(), 8);
        QCOMPARE(std::pair(place->minimumValue().toInt(), place->maximumValue().toInt()), std::pair(1, 20));

        QTest::keyClick(testing::piece(game.view, 4), Qt::Key_Space);  // 4 slides right
        QCOMPARE(place->currentValue().toInt(), 9);
        QCOMPARE(description(testing::piece(game.view, 4)), "alta, 1 por 2; columna 4, filas 2 y 3; puede ir a la izquierda");
        QCOMPARE(description(testing::piece(game.view, 5)), "pequeña, 1 por 1; columna 5, fila 2; no puede moverse");
        QCOMPARE(name(testing::counter(game.view)), "Pasos: 1");

        // Restarting and loading change them too.
        game.messageBoxes.answers = {true};
        game.command("MnuRestart")->trigger();
        QTest::keyClick(testing::piece(game.view, 5), Qt::Key_Space);  // 5 slides left: 6 can go up or left
        QCOMPARE(description(testing::piece(game.view, 6)), "pequeña, 1 por 1; columna 5, fila 3; puede ir arriba o a la izquierda");
        game.messageBoxes.answers = {true};
        game.savedGame.contents = kStartLayoutFile;
        game.command("MnuLoad")->trigger();
        QCOMPARE(description(testing::piece(game.view, 6)), "pequeña, 1 por 1; columna 5, fila 3; puede ir a la izquierda");

        game.command("MnuPrepara")->trigger();  // edit mode: the digits go, the names stay
        QCOMPARE(testing::piece(game.view, 4)->text(), "");
        QCOMPARE(shortName(testing::piece(game.view, 4)), "Ficha 4");
        QCOMPARE(description(testing::piece(game.view, 4)), "alta, 1 por 2; columna 3, filas 2 y 3");  // no moves in edit mode
        QVERIFY(!reader(testing::fondoBot(game.view))->state().invisible);
        game.command("MnuPrepara")->trigger();

        testing::solutionButton(game.view)->click();
        QTest::keyClick(testing::scrollBar(game.view), Qt::Key_Right);
        QCOMPARE(name(testing::scrollBar(game.view)), "Solución, 172 pasos");  // its value says the step
        QCOMPARE(reader(testing::scrollBar(game.view))->valueInterface()->currentValue().toInt(), 1);
    }

    // A marker reads as a button with its cell, and pressing it is a click on it.
    void markersArePressable()
    {
        ActiveGame game;
        QTest::keyClick(testing::piece(game.view, 5), Qt::Key_Space);
        QTest::keyClick(testing::piece(game.view, 6), Qt::Key_Space);
        QAccessibleInterface *marker = reader(testing::marker(game.view, 1));
        QCOMPARE(marker->role(), QAccessible::Button);
        QCOMPARE(marker->text(QAccessible::Name), "Destino: columna 5, fila 2");
        QCOMPARE(name(testing::marker(game.view, 0)), "Destino: columna 4, fila 3");
        QVERIFY(marker->actionInterface());
        QCOMPARE(marker->actionInterface()->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
        marker->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(game.form.Command1[6].Top, 920);
        QCOMPARE(game.form.Steps, 2);
    }

    // What a key did is said once for each action, the same sentence twice included, and
    // drawing again says nothing. Before Qt 6.8 a notification comes into view with it, and
    // shows nothing on the screen.
    void actionsAreSpokenOnce()
    {
        ActiveGame game;
        SpokenNotice *notice = testing::notice(game.view);
        QSignalSpy spoken(notice, &SpokenNotice::spoken);
        struct ShowCounter : QObject {
            int shows = 0;
            bool eventFilter(QObject *, QEvent *event) override
            {
                shows += event->type() == QEvent::Show;
                return false;
            }
        } counter;
        for (QWidget *panel : notice->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
            panel->installEventFilter(&counter);

        QVERIFY(game.tabTo(testing::piece(game.view, 0)));
        game.press(Qt::Key_Space);
        QCOMPARE(spoken.size(), 1);
        QCOMPARE(spoken.at(0).at(0).toString(), "Ficha 0 no puede moverse.");
        QCOMPARE(game.focus(), testing::piece(game.view, 0));
        game.press(Qt::Key_Return);
        QCOMPARE(spoken.size(), 2);
        game.view.render();
        QCOMPARE(spoken.size(), 2);

        QVERIFY(game.offerSixLeftOrUp());
        game.press(Qt::Key_Up);
        QCOMPARE(spoken.last().at(0).toString(), "Ficha 6 a columna 5, fila 2. Pasos: 2");

        // The sentence is the one label of the notice that told it, which a braille display
        // shows; that notice has no name, which would be spoken before the label again. Where Qt
        // announces, the one notice stays on the screen for the reader's review, and is no
        // notification, which Orca would present as it came into view; before, two take turns,
        // so that two sentences told at once stay two.
        QAccessibleInterface *container = reader(notice);
        QCOMPARE(container->childCount(), TRABADILLO_QT_ANNOUNCES ? 1 : 2);
        QAccessibleInterface *heard = nullptr;
        for (int i = 0; i < container->childCount(); ++i) {
            QAccessibleInterface *panel = container->child(i);
            QCOMPARE(panel->childCount(), 1);
            if (panel->child(0)->text(QAccessible::Name) == "Ficha 6 a columna 5, fila 2. Pasos: 2")
                heard = panel;
        }
        QVERIFY(heard);
        QCOMPARE(heard->role(), TRABADILLO_QT_ANNOUNCES ? QAccessible::Grouping : QAccessible::Notification);
        QCOMPARE(heard->text(QAccessible::Name), QString());
        QCOMPARE(heard->child(0)->role(), QAccessible::StaticText);
#if TRABADILLO_QT_ANNOUNCES
        QCOMPARE(counter.shows, 0);  // there all along
#else
        QCOMPARE(counter.shows, spoken.size());
#endif
        QVERIFY(notice->isVisible());
        QWidget *client = testing::clientArea(game.view);
        const QImage withNotice = client->grab().toImage();
        notice->hide();
        QCOMPARE(client->grab().toImage(), withNotice);
        QCOMPARE(notice->focusPolicy(), Qt::NoFocus);
    }
};

QTEST_MAIN(TestKeyboardAndReader)
#include "test_keyboard_and_reader.moc"
