// Which display system the game draws on, the one line it prints when there is none, and the
// names it gives the desktop.
#include <QTest>

#include <QDir>
#include <QGuiApplication>

#include "qt/start_up/application_names.h"
#include "qt/start_up/display_choice.h"

using namespace trabadillo;

// Runs chooseDisplay over made-up display facts and compares the platform and the failure line it
// returns. X is taken wherever it answers, Wayland serves when X does not and Wayland is both
// named and supported, and a platform chosen by the player is left alone. The metatype lets
// DisplayFacts be a column of the test table.
Q_DECLARE_METATYPE(trabadillo::DisplayFacts)

class TestDisplayChoice : public QObject {
    Q_OBJECT

private slots:
    void xWhereverThereIsAnXDisplay_data()
    {
        QTest::addColumn<DisplayFacts>("facts");
        QTest::addColumn<QString>("platform");
        QTest::addColumn<QString>("failure");  // the start of the line, or empty
        const auto facts = [](bool xNamed, bool xAnswers, bool waylandNamed, bool waylandSupported,
                              bool waylandAnswers) {
            DisplayFacts made;
            made.xDisplayNamed = xNamed;
            made.xDisplayReachable = xAnswers;
            made.waylandNamed = waylandNamed;
            made.waylandSupported = waylandSupported;
            made.waylandReachable = waylandAnswers;
            return made;
        };
        QTest::newRow("X11 desktop") << facts(true, true, false, false, false) << "xcb" << "";
        QTest::newRow("Wayland desktop with Xwayland") << facts(true, true, true, true, true) << "xcb" << "";
        QTest::newRow("Wayland alone") << facts(false, false, true, true, true) << "wayland" << "";
        QTest::newRow("an X display that does not answer, Wayland there")
            << facts(true, false, true, true, true) << "wayland" << "";
        QTest::newRow("Wayland alone, no Qt Wayland")
            << facts(false, false, true, false, false) << "" << "trabadillo: this Wayland session has no X display";
        QTest::newRow("a Wayland name that leads nowhere")
            << facts(false, false, true, true, false) << "" << "trabadillo: WAYLAND_DISPLAY names no Wayland display";
        QTest::newRow("neither answers") << facts(true, false, true, true, false) << ""
                                         << "trabadillo: the X display named by DISPLAY does not answer";
        QTest::newRow("an X display that does not answer")
            << facts(true, false, false, false, false) << ""
            << "trabadillo: the X display named by DISPLAY does not answer";
        QTest::newRow("no graphical session") << facts(false, false, false, false, false) << ""
                                              << "trabadillo: no graphical session";
        DisplayFacts refused = facts(true, false, false, false, false);
        refused.xRefusal = "Authorization required, but no authorization protocol specified";
        QTest::newRow("an X display that refuses the game, in its own words")
            << refused << ""
            << "trabadillo: the X display named by DISPLAY refuses the game: Authorization required, but no";
        refused.waylandNamed = refused.waylandSupported = refused.waylandReachable = true;
        QTest::newRow("an X display that refuses the game, Wayland there") << refused << "wayland" << "";
        DisplayFacts noScreen = facts(true, false, false, false, false);
        noScreen.xScreenMissing = true;
        QTest::newRow("an X screen the server does not have")
            << noScreen << "" << "trabadillo: the X display named by DISPLAY has no such screen";
        DisplayFacts lacking = facts(false, false, true, true, false);
        lacking.waylandLacks = true;
        QTest::newRow("a compositor that offers no windows")
            << lacking << "" << "trabadillo: the Wayland display named by WAYLAND_DISPLAY offers no windows";
        DisplayFacts starved = facts(true, true, false, false, false);
        starved.starved = true;
        QTest::newRow("no thread to be had") << starved << "" << "trabadillo: the system allows the game no thread";
        DisplayFacts chosen = facts(false, false, false, false, false);
        chosen.chosenPlatform = "offscreen";
        QTest::newRow("the player's own platform, whatever there is") << chosen << "" << "";
        chosen = facts(true, true, true, true, true);
        chosen.chosenPlatform = "wayland";
        QTest::newRow("the player's Wayland on a desktop with X") << chosen << "" << "";
    }
    void xWhereverThereIsAnXDisplay()
    {
        QFETCH(DisplayFacts, facts);
        QFETCH(QString, platform);
        QFETCH(QString, failure);
        const DisplayChoice choice = chooseDisplay(facts);
        QCOMPARE(QString::fromStdString(choice.platform), platform);
        QVERIFY2(failure.isEmpty() ? choice.failure.empty() : QString::fromStdString(choice.failure).startsWith(failure),
                 choice.failure.c_str());
        QVERIFY(choice.failure.find('\n') == std::string::npos);
    }

    // A Wayland desktop finds the window's launcher, and so its name and icon, by the desktop
    // file name the game gives Qt: the launcher's own, as the package installs it.
    void theDesktopFindsTheLauncherByTheGamesName()
    {
        const QStringList launchers = QDir(TRABADILLO_PACKAGING_DIR).entryList({"*.desktop"}, QDir::Files);
        QCOMPARE(launchers.size(), 1);
        nameTheApplication();
        QCOMPARE(QGuiApplication::desktopFileName() + ".desktop", launchers.front());
        QCOMPARE(QCoreApplication::applicationName(), "Trabadillo");
    }
};

QTEST_APPLESS_MAIN(TestDisplayChoice)
#include "test_display_choice.moc"
