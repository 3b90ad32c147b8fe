// What a screen reader says of the pieces and the markers.
#include <QtTest>

#include "core/board/spoken_texts.h"

using namespace trabadillo;

// Checks the Spanish names and descriptions of one piece of each shape, and of a marker, against
// fixed sentences worked out from board coordinates.
class TestSpokenTexts : public QObject {
    Q_OBJECT

private slots:
    void piecesAndMarkers_data()
    {
        QTest::addColumn<int>("piece");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("top");
        QTest::addColumn<QString>("description");
        // Cells count from 1 and lie 800 apart starting at 120, so Left 120 is column 1 and Top
        // 920 is row 2. Two wide and two high, this piece takes the plural on both axes.
        QTest::newRow("2x2") << 3 << 120 << 920 << "grande, 2 por 2; columnas 1 y 2, filas 2 y 3";
        QTest::newRow("2x1") << 8 << 1720 << 2520 << "ancha, 2 por 1; columnas 3 y 4, fila 4";
        QTest::newRow("1x2") << 4 << 1720 << 920 << "alta, 1 por 2; columna 3, filas 2 y 3";
        QTest::newRow("1x1") << 9 << 3320 << 2520 << "pequeña, 1 por 1; columna 5, fila 4";
    }
    void piecesAndMarkers()
    {
        QFETCH(int, piece);
        QFETCH(int, left);
        QFETCH(int, top);
        QFETCH(QString, description);
        QCOMPARE(QString::fromStdString(spokenPieceName(piece)), QString("Ficha %1").arg(piece));
        QCOMPARE(QString::fromStdString(spokenPieceDescription(piece, left, top)), description);
        // The same on each row: (2520 - 120) / 800 + 1 = 4.
        QCOMPARE(spokenMarkerName(2520, 920), "Destino: columna 4, fila 2");
    }
};

QTEST_APPLESS_MAIN(TestSpokenTexts)
#include "test_spoken_texts.moc"
