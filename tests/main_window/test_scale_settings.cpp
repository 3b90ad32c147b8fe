// Which scales from the environment the game lets Qt draw with.
#include <QTest>

#include "qt/start_up/scale_settings.h"

using namespace trabadillo;

class TestScaleSettings : public QObject {
    Q_OBJECT

private slots:
    void onlyScalesTheWindowsFitAScreenWith_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<bool>("usable");
        QTest::newRow("one") << QByteArray("1") << true;
        QTest::newRow("a fraction") << QByteArray("1.5") << true;
        QTest::newRow("the smallest") << QByteArray("0.25") << true;
        QTest::newRow("the largest") << QByteArray("8") << true;
        QTest::newRow("trailing spaces") << QByteArray("2  ") << true;
        // Being positive and finite is not enough: 0.25 and 8 are still accepted, while 0.001 and
        // 100 are refused.
        QTest::newRow("too small") << QByteArray("0.001") << false;
        QTest::newRow("too large") << QByteArray("100") << false;
        QTest::newRow("a thousand million") << QByteArray("1e9") << false;
        QTest::newRow("minus one") << QByteArray("-1") << false;
        QTest::newRow("zero") << QByteArray("0") << false;
        QTest::newRow("nan") << QByteArray("nan") << false;
        QTest::newRow("infinity") << QByteArray("inf") << false;
        QTest::newRow("beyond a double") << QByteArray("1e999") << false;
        QTest::newRow("a word") << QByteArray("grande") << false;
        QTest::newRow("a number and more") << QByteArray("2x") << false;
        QTest::newRow("empty") << QByteArray("") << false;
    }
    void onlyScalesTheWindowsFitAScreenWith()
    {
        QFETCH(QByteArray, value);
        QFETCH(bool, usable);
        QCOMPARE(isUsableScaleFactor(value.constData()), usable);
    }

    void screenScalesOneEachAllUsable_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<bool>("usable");
        QTest::newRow("one screen") << QByteArray("1.5") << true;
        QTest::newRow("two screens") << QByteArray("1;2") << true;
        QTest::newRow("by name") << QByteArray("HDMI-1=1.5;DP-1=2") << true;
        QTest::newRow("a trailing semicolon") << QByteArray("2;") << true;
        QTest::newRow("an empty entry between two, as Qt reads it") << QByteArray("2;;2") << true;
        QTest::newRow("a leading semicolon") << QByteArray(";1.5") << true;
        QTest::newRow("one too large") << QByteArray("1;100") << false;
        QTest::newRow("by name, too large") << QByteArray("HDMI-1=100") << false;
        QTest::newRow("by name, too small") << QByteArray("DP-1=0.001;HDMI-1=1") << false;
        QTest::newRow("a name with no scale") << QByteArray("HDMI-1=") << false;
        QTest::newRow("nothing but semicolons") << QByteArray(";;") << false;
    }
    void screenScalesOneEachAllUsable()
    {
        QFETCH(QByteArray, value);
        QFETCH(bool, usable);
        QCOMPARE(isUsableScreenScaleFactors(value.constData()), usable);
    }

    void fontResolutionsFromAQuarterToFiveTimes_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<bool>("usable");
        QTest::newRow("the usual") << QByteArray("96") << true;
        // The limits follow from the usual 96: a quarter of it is 24, and five times it is 480.
        QTest::newRow("the smallest") << QByteArray("24") << true;
        QTest::newRow("the largest") << QByteArray("480") << true;
        // 0x60 is 6 * 16 = 96, so a decimal-only reading, which stops at the x, would get this row
        // wrong.
        QTest::newRow("in hexadecimal, as Qt reads it") << QByteArray("0x60") << true;
        QTest::newRow("too small") << QByteArray("10") << false;
        QTest::newRow("too large") << QByteArray("100000") << false;
        // Even a 64-bit long ends near 9.2e18, so the conversion overflows and the text must be
        // refused.
        QTest::newRow("beyond a long") << QByteArray("99999999999999999999999") << false;
        QTest::newRow("a fraction") << QByteArray("96.5") << false;
        QTest::newRow("negative") << QByteArray("-96") << false;
        QTest::newRow("a word") << QByteArray("mucho") << false;
    }
    void fontResolutionsFromAQuarterToFiveTimes()
    {
        QFETCH(QByteArray, value);
        QFETCH(bool, usable);
        QCOMPARE(isUsableFontDpi(value.constData()), usable);
    }

    void unusableOnesAreDroppedAndUsableOnesKept()
    {
        // Each variable is judged on its own: two are dropped here while the usable one between
        // them stays. The second round swaps the roles, so each of the three is seen both dropped
        // and kept.
        qputenv("QT_SCALE_FACTOR", "100");
        qputenv("QT_SCREEN_SCALE_FACTORS", "1;2");
        qputenv("QT_FONT_DPI", "100000");
        dropUnusableScaleSettings();
        QVERIFY(!qEnvironmentVariableIsSet("QT_SCALE_FACTOR"));
        QCOMPARE(qgetenv("QT_SCREEN_SCALE_FACTORS"), "1;2");
        QVERIFY(!qEnvironmentVariableIsSet("QT_FONT_DPI"));

        qputenv("QT_SCALE_FACTOR", "1.5");
        qputenv("QT_SCREEN_SCALE_FACTORS", "DP-1=100");
        qputenv("QT_FONT_DPI", "120");
        dropUnusableScaleSettings();
        QCOMPARE(qgetenv("QT_SCALE_FACTOR"), "1.5");
        QVERIFY(!qEnvironmentVariableIsSet("QT_SCREEN_SCALE_FACTORS"));
        QCOMPARE(qgetenv("QT_FONT_DPI"), "120");
    }
};

QTEST_APPLESS_MAIN(TestScaleSettings)
#include "test_scale_settings.moc"
