// Which scales from the environment the game lets Qt draw with.
#include <QtTest>

#include "qt/desktop/scale_factor.h"

using namespace trabadillo;

// Runs a table of texts through isUsableScaleFactor, then lets dropUnusableScaleFactor act on
// QT_SCALE_FACTOR in the test process's own environment. Qt Test fills the table from the slot
// ending in _data and runs the slot of the same name once for each row.
class TestScaleFactor : public QObject {
    Q_OBJECT

private slots:
    void onlyPositiveFiniteNumbers_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<bool>("usable");
        QTest::newRow("one") << QByteArray("1") << true;
        QTest::newRow("a fraction") << QByteArray("1.5") << true;
        QTest::newRow("a small one") << QByteArray("0.25") << true;
        QTest::newRow("trailing spaces") << QByteArray("2  ") << true;
        QTest::newRow("minus one") << QByteArray("-1") << false;
        QTest::newRow("zero") << QByteArray("0") << false;
        QTest::newRow("nan") << QByteArray("nan") << false;
        QTest::newRow("infinity") << QByteArray("inf") << false;
        // Far above the largest double, about 1.8e308, so this text has no finite value although
        // it is written as an ordinary number.
        QTest::newRow("beyond a double") << QByteArray("1e999") << false;
        QTest::newRow("a word") << QByteArray("grande") << false;
        QTest::newRow("a number and more") << QByteArray("2x") << false;
        QTest::newRow("empty") << QByteArray("") << false;
    }
    void onlyPositiveFiniteNumbers()
    {
        QFETCH(QByteArray, value);
        QFETCH(bool, usable);
        QCOMPARE(isUsableScaleFactor(value.constData()), usable);
    }

    void anUnusableOneIsDropped()
    {
        qputenv("QT_SCALE_FACTOR", "-1");
        dropUnusableScaleFactor();
        QVERIFY(!qEnvironmentVariableIsSet("QT_SCALE_FACTOR"));
        // A usable value has to survive with its text unchanged, so the text is compared and not
        // just its presence.
        qputenv("QT_SCALE_FACTOR", "1.5");
        dropUnusableScaleFactor();
        QCOMPARE(qgetenv("QT_SCALE_FACTOR"), "1.5");
    }
};

QTEST_APPLESS_MAIN(TestScaleFactor)
#include "test_scale_factor.moc"
