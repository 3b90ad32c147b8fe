// The saved-game text: what saving writes and what reading accepts.
#include <QtTest>

#include "core/saved_game/saved_game_format.h"
#include "saved_game/saved_game_texts.h"

using namespace trabadillo;
using namespace trabadillo::testing;

namespace {

SavedPosition startLayout()
{
    return {{120, 1720, 3320, 120, 1720, 3320, 3320, 120, 1720, 3320},
            {120, 120, 120, 920, 920, 920, 1720, 2520, 2520, 2520}, 0};
}

}  // namespace

class TestSavedGameFormat : public QObject {
    Q_OBJECT

private slots:
    void startLayoutIsTheFirstExample()
    {
        const std::string text = formatSavedGame(startLayout());
        QCOMPARE(text, kStartLayoutFile);
        QCOMPARE(text.size(), 104u);
        QCOMPARE(parseSavedGame(text), std::optional(startLayout()));
    }

    void handEditedFilesAreRead_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("LF line ends") << QByteArray::fromStdString(edited(
            edited(kStartLayoutFile, "120,120\r\n", "120,120\n"), "0\r\n", "0\n"));
        QTest::newRow("blanks around numbers")
            << QByteArray::fromStdString(edited(kStartLayoutFile, "1720,120\r\n", " 1720 ,\t120 \r\n"));
    }
    void handEditedFilesAreRead()
    {
        QFETCH(QByteArray, text);
        QCOMPARE(parseSavedGame(text.toStdString()), std::optional(startLayout()));
    }

    void badFilesAreRefused_data()
    {
        QTest::addColumn<QByteArray>("text");
        auto row = [](const char *name, const std::string &text) {
            QTest::newRow(name) << QByteArray::fromStdString(text);
        };
        row("empty", "");
        row("20 numbers", kStartLayoutFile.substr(0, kStartLayoutFile.rfind("0\r\n")));
        row("a counter over 32767", edited(kStartLayoutFile, "\r\n0\r\n", "\r\n32768\r\n"));
        row("a huge number", edited(kStartLayoutFile, "\r\n0\r\n", "\r\n99999999999999999999\r\n"));
        row("a negative number", edited(kStartLayoutFile, "\r\n0\r\n", "\r\n-1\r\n"));
        row("a plus sign", edited(kStartLayoutFile, "\r\n0\r\n", "\r\n+1\r\n"));
        row("off the grid lines", edited(kStartLayoutFile, "120,120", "121,120"));
        row("left of the board", edited(kStartLayoutFile, "120,120", "0,120"));
        row("a 2x1 piece at Left 3320", edited(kStartLayoutFile, "120,120", "3320,120"));
        row("the 1x2 piece in the last row", edited(kStartLayoutFile, "1720,920", "2520,2520"));
        row("two pieces on one cell", edited(kStartLayoutFile, "3320,2520", "3320,1720"));
        row("letters", edited(kStartLayoutFile, "1720,120", "abc,120"));
        row("no comma", edited(kStartLayoutFile, "1720,120", "1720 120"));
        row("three numbers on a line", edited(kStartLayoutFile, "1720,120", "1720,120,5"));
        row("a decimal point", edited(kStartLayoutFile, "\r\n0\r\n", "\r\n1.5\r\n"));
        row("an empty line", edited(kStartLayoutFile, "\r\n0\r\n", "\r\n\r\n0\r\n"));
        row("text after the counter", kStartLayoutFile + "x");
        row("no end after the counter", kStartLayoutFile.substr(0, kStartLayoutFile.size() - 2));
        row("a CR alone after the counter", kStartLayoutFile.substr(0, kStartLayoutFile.size() - 1));
        row("the solved game cut to 103 bytes", kSolvedFile.substr(0, 103));
        row("a lone CR as line end", edited(kStartLayoutFile, "120,120\r\n", "120,120\r"));
        row("a huge file", kStartLayoutFile + std::string(1 << 20, ' '));
    }
    void badFilesAreRefused()
    {
        QFETCH(QByteArray, text);
        QVERIFY(!parseSavedGame(std::string_view(text.constData(), text.size())));
    }
};

QTEST_APPLESS_MAIN(TestSavedGameFormat)
#include "test_saved_game_format.moc"
