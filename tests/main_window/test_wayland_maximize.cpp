// On a Wayland compositor, where Qt draws the title bar itself and its maximise button asks
// the compositor for the whole screen: the main window and a box come back to their size, and
// the connection, and so the game, lives on.
#include <QTest>

#include <QFontMetrics>
#include <QMessageBox>
#include <QWindow>

#include "qt/window_manager/fixed_size_window.h"
#include "qt/main_window/main_window_view.h"
#include "support/fake_desktop.h"

using namespace trabadillo;
using namespace trabadillo::testing;

class TestWaylandMaximize : public QObject {
    Q_OBJECT

private slots:
    void aMaximiseFromTheTitleBarComesBack()
    {
        QCOMPARE(QGuiApplication::platformName(), "wayland");
        LoadedGame game;
        MainWindowView view(game.form);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QTest::qWait(300);
        const QSize size = view.size();
        for (Qt::WindowState larger : {Qt::WindowMaximized, Qt::WindowFullScreen}) {
            // What the title bar's button does.
            view.windowHandle()->setWindowStates(larger);
            QTRY_VERIFY_WITH_TIMEOUT(!(view.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)), 5000);
            QTRY_COMPARE_WITH_TIMEOUT(view.size(), size, 5000);
            QTest::qWait(500);  // a compositor's late answer would come by now
            QCOMPARE(view.size(), size);
        }
        // Made larger with no state at all, as a compositor's or a window manager's resize does.
        view.resize(size + QSize(200, 150));
        QTRY_COMPARE_WITH_TIMEOUT(view.size(), size, 5000);
    }

    void aBoxToo()
    {
        QMessageBox box(QMessageBox::Question, "Trabadillo", "Quieres salir?", QMessageBox::Yes | QMessageBox::No);
        keepItsSize(box);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QTest::qWait(300);
        const QSize size = box.size();
        // Its whole title in Qt's title bar, which centres it in bold between the icon on the
        // left and three buttons of 18 pixels, 5 apart and 8 from the edge, on the right: as much
        // room as the buttons' on either side.
        QFont bold = box.font();
        bold.setBold(true);
        const int titleBar = QFontMetrics(bold).horizontalAdvance("Trabadillo") + 2 * (3 * (18 + 5) + 8);
        QVERIFY2(box.width() >= titleBar, qPrintable(QString("%1 < %2").arg(box.width()).arg(titleBar)));
        box.windowHandle()->setWindowStates(Qt::WindowMaximized);
        QTRY_VERIFY_WITH_TIMEOUT(!(box.windowState() & Qt::WindowMaximized), 5000);
        QTRY_COMPARE_WITH_TIMEOUT(box.size(), size, 5000);
    }
};

QTEST_MAIN(TestWaylandMaximize)
#include "test_wayland_maximize.moc"
