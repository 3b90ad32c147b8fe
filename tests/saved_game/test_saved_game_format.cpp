// The saved-game text: what saving writes and what reading accepts.
#include <QTest>

#include "core/saved_game/saved_game_format.h"
#include "support/layouts.h"

using namespace trabadillo;
using namespace trabadillo::testing;

class TestSavedGameFormat : public QObject {
    Q_OBJECT

private slots:
    void startLayoutIsTheFirstExample()
    {
        const std::string text = formatSavedGame(kStartLayout);
        QCOMPARE(text, kStartLayoutFile);
        // The count is in bytes and includes the two-byte CRLF line ends.
        QCOMPARE(text.size(), 104u);
        QCOMPARE(parseSavedGame(text), std::optional(kStartLayout));
    }

    void handEditedFilesAreRead_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("steps");
        QTest::newRow("LF line ends") << QByteArray::fromStdString(edited(
            edited(kStartLayoutFile, "120,120\r\n", "120,120\n"), "0\r\n", "0\n")) << 0;
        QTest::newRow("blanks around numbers")
            << QByteArray::fromStdString(edited(kStartLayoutFile, "1720,120\r\n", " 1720 ,\t120 \r\n")) << 0;
        // Where the counter stops counting: a game played that long is still a game.
        QTest::newRow("the counter at 32767")
            << QByteArray::fromStdString(edited(kStartLayoutFile, "\r\n0\r\n", "\r\n32767\r\n")) << 32767;
    }
    void handEditedFilesAreRead()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, steps);
        SavedPosition expected = kStartLayout;
        expected.steps = Int16(steps);
        QCOMPARE(parseSavedGame(text.toStdString()), std::optional(expected));
    }

    void badFilesAreRefused_data()
    {
        QTest::addColumn<QByteArray>("text");
        for (const BadSavedGame &bad : badSavedGames())
            QTest::newRow(bad.name) << QByteArray::fromStdString(bad.text);
    }
    void badFilesAreRefused()
    {
        QFETCH(QByteArray, text);
        // The length is passed along because a text may hold a zero byte, which would cut short a
        // view built from the pointer alone.
        QVERIFY(!parseSavedGame(std::string_view(text.constData(), text.size())));
    }
};

QTEST_APPLESS_MAIN(TestSavedGameFormat)
#include "test_saved_game_format.moc"
