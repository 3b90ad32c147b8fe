// The 172 moves of the built-in solution as the load handler cuts them.
#include <QTest>

#include <map>

#include "support/fake_desktop.h"

using namespace trabadillo;
using trabadillo::testing::LoadedGame;

// Checks the move list in Form1::Solution once Form_Load has run, on a fresh LoadedGame in each
// run. One test pins single entries by step number; the other walks the whole list for shape and
// tallies it, so a lost or doubled move shows even away from the pinned steps.
class TestSolutionList : public QObject {
    Q_OBJECT

private slots:
    void entries_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("move");
        QTest::newRow("first") << 1 << "6I";
        QTest::newRow("across the first two parts") << 33 << "2J";
        QTest::newRow("across the second and third") << 64 << "5D";
        QTest::newRow("across the fifth and sixth") << 157 << "5B";
        QTest::newRow("last") << 172 << "3J";
        QTest::newRow("entry 0 is no move") << 0 << "";
    }
    void entries()
    {
        QFETCH(int, step);
        QFETCH(QString, move);
        LoadedGame game;
        QCOMPARE(QString::fromStdString(game.form.Solution[step]), move);
    }

    void everyEntryIsADigitAndALetter()
    {
        LoadedGame game;
        std::map<char, int> byLetter, byPiece;
        // Starts at 1 because the steps count from 1 and entry 0 is empty.
        for (int j = 1; j <= kSolutionSteps; ++j) {
            const std::string &move = game.form.Solution[j];
            QCOMPARE(move.size(), 2u);
            QVERIFY2(std::isdigit(static_cast<unsigned char>(move[0])), move.c_str());
            QVERIFY2(std::string("IDBJ").find(move[1]) != std::string::npos, move.c_str());
            ++byPiece[move[0]];
            ++byLetter[move[1]];
        }
        // Both tallies add up to 172: 48 + 42 + 40 + 42 by letter, and the counts of the ten
        // pieces likewise.
        QCOMPARE(byLetter, (std::map<char, int>{{'I', 48}, {'D', 42}, {'B', 40}, {'J', 42}}));
        QCOMPARE(byPiece, (std::map<char, int>{{'0', 11}, {'1', 14}, {'2', 25}, {'3', 7}, {'4', 17},
                                               {'5', 21}, {'6', 31}, {'7', 8}, {'8', 11}, {'9', 27}}));
    }
};

QTEST_APPLESS_MAIN(TestSolutionList)
#include "test_solution_list.moc"
