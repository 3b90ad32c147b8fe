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
        // The inner edit runs first. Its own line also ends in "0\r\n", so in the other order the
        // shorter pattern could match there.
        QTest::newRow("LF line ends") << QByteArray::fromStdString(edited(
            edited(kStartLayoutFile, "120,120\r\n", "120,120\n"), "0\r\n", "0\n"));
        // A blank or tab stands on both sides of each number, even between the last one and the
        // line end.
        QTest::newRow("blanks around numbers")
            << QByteArray::fromStdString(edited(kStartLayoutFile, "1720,120\r\n", " 1720 ,\t120 \r\n"));
    }
    void handEditedFilesAreRead()
    {
        QFETCH(QByteArray, text);
        QCOMPARE(parseSavedGame(text.toStdString()), std::optional(kStartLayout));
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
