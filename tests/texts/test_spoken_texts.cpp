// What a screen reader says of the pieces, the markers and the free cells.
#include <QTest>

#include "core/saved_game/saved_game_format.h"
#include "support/layouts.h"
#include "core/board/geometry.h"
#include "core/texts/spoken_reports.h"
#include "core/texts/spoken_texts.h"

using namespace trabadillo;

// Checks the Spanish sentences built for a screen reader, comparing whole strings so that wording,
// punctuation and singular or plural forms are all fixed. QtTest runs each private slot as a test,
// and a slot with a `_data` partner runs once per row, fetching its values by column name. The
// tests go from single pieces given by pixel corner, through moves and free cells worked out from
// a `Position`, to sentences about a whole `SpokenScene`. No state is shared between slots, since
// each builds its own position or scene.
Q_DECLARE_METATYPE(trabadillo::Cell)

class TestSpokenTexts : public QObject {
    Q_OBJECT

private slots:
    void piecesAndMarkers_data()
    {
        QTest::addColumn<int>("piece");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("top");
        QTest::addColumn<QString>("description");
        // Corners are pixels but the spoken cells count from 1, with 800 between neighbours: left
        // 120 is column 1 and 1720 is column 3, while top 920 is row 2 and 2520 is row 4. A piece
        // spanning two cells switches to the plural, "columnas 1 y 2".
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
        // Markers use the same grid as pieces: (2520 - 120) / 800 + 1 gives column 4, and 920
        // gives row 2.
        QCOMPARE(spokenMarkerName(2520, 920), "Destino: columna 4, fila 2");
    }

    // Where a piece can slide, and the free cells, from a position alone: the start, and
    // after 5 has slid left (6 can then go up or left, 2 down).
    void movesAndFreeCells_data()
    {
        QTest::addColumn<bool>("fiveSlidLeft");
        QTest::addColumn<int>("piece");
        QTest::addColumn<QString>("moves");
        QTest::addColumn<QString>("free");
        const QString start = "Casillas libres: columna 4, fila 2; columna 4, fila 3";
        // Free cells are listed by column first, then by row, so column 4, row 3 comes before
        // column 5, row 2.
        const QString after = "Casillas libres: columna 4, fila 3; columna 5, fila 2";
        QTest::newRow("start, wide") << false << 0 << "no puede moverse" << start;
        // Piece 4 is two rows tall and can go right only because both free cells, rows 2 and 3 of
        // column 4, lie beside it.
        QTest::newRow("start, tall") << false << 4 << "puede ir a la derecha" << start;
        QTest::newRow("start, small") << false << 6 << "puede ir a la izquierda" << start;
        QTest::newRow("two ways") << true << 6 << "puede ir arriba o a la izquierda" << after;
        QTest::newRow("down") << true << 2 << "puede ir abajo" << after;
        QTest::newRow("down or back right") << true << 5 << "puede ir abajo o a la derecha" << after;
    }
    void movesAndFreeCells()
    {
        QFETCH(bool, fiveSlidLeft);
        QFETCH(int, piece);
        QFETCH(QString, moves);
        QFETCH(QString, free);
        Position position;
        for (int i = 0; i < kPieceCount; ++i)
            position.pieces[i] = {kPieceCatalogue[i].startColumn, kPieceCatalogue[i].startRow};
        // Piece 5 goes from column 5 to column 4 in row 2, which fills one free cell and opens the
        // one it left.
        if (fiveSlidLeft)
            position.pieces[5].column -= 1;
        // Read after the slide, so that the row about piece 5 itself describes it at its new cell.
        const Cell at = position.pieces[piece];
        const std::string cells = spokenPieceDescription(piece, cellLeft(at.column), cellTop(at.row));
        // The overload taking a position must give the shorter description unchanged, then "; "
        // and the moves.
        QCOMPARE(spokenPieceDescription(piece, cellLeft(at.column), cellTop(at.row), position), cells + "; " + moves.toStdString());
        QCOMPARE(spokenFreeCells(position), free.toStdString());
    }

    // A piece laid on several others names them all; one on free cells names none.
    void placementsNameThePiecesBelow_data()
    {
        QTest::addColumn<QList<int>>("under");
        QTest::addColumn<QString>("said");
        QTest::newRow("none") << QList<int>{} << "Ficha 3 a columnas 4 y 5, filas 2 y 3";
        QTest::newRow("one") << QList<int>{0} << "Ficha 3 a columnas 4 y 5, filas 2 y 3, sobre la ficha 0";
        QTest::newRow("two") << QList<int>{5, 6} << "Ficha 3 a columnas 4 y 5, filas 2 y 3, sobre las fichas 5 y 6";
        QTest::newRow("three") << QList<int>{4, 7, 8}
                               << "Ficha 3 a columnas 4 y 5, filas 2 y 3, sobre las fichas 4, 7 y 8";
    }
    void placementsNameThePiecesBelow()
    {
        QFETCH(QList<int>, under);
        QFETCH(QString, said);
        SpokenScene scene{.position = positionOf(testing::kStartLayout)};
        scene.position.pieces[3] = {4, 2};
        scene.under[3] = {under.begin(), under.end()};
        QCOMPARE(QString::fromStdString(spokenPlacement(3, scene)), said);
    }

    // The whole position: the count, the free cells, then the shapes from the big piece to
    // the small ones, each piece with its cells and what it lies on.
    void theWholePositionIsToldByShape()
    {
        SpokenScene scene{.position = positionOf(testing::kStartLayout), .steps = 12};
        QCOMPARE(QString::fromStdString(spokenWholePosition(scene)),
                 "Pasos: 12. Casillas libres: columna 4, fila 2; columna 4, fila 3. "
                 "Grande: ficha 3, columnas 1 y 2, filas 2 y 3. "
                 "Anchas: ficha 0, columnas 1 y 2, fila 1; ficha 1, columnas 3 y 4, fila 1; "
                 "ficha 7, columnas 1 y 2, fila 4; ficha 8, columnas 3 y 4, fila 4. "
                 "Alta: ficha 4, columna 3, filas 2 y 3. "
                 "Pequeñas: ficha 2, columna 5, fila 1; ficha 5, columna 5, fila 2; ficha 6, columna 5, fila 3; "
                 "ficha 9, columna 5, fila 4.");
        scene.position.pieces[6] = {3, 3};
        scene.under[6] = {4};
        QVERIFY(spokenWholePosition(scene).find("ficha 6, columna 3, fila 3, sobre la ficha 4; ficha 9")
                != std::string::npos);
    }

    void theAboutWindowIsNamedByItsTitleAndAddresses()
    {
        // One label ends in a space and the other does not, yet both must be followed by exactly
        // one space in the result.
        QCOMPARE(spokenAboutWindowName("Trabadillo 1.0", "Email: ", "tb@example.org", "Web:", "example.org"),
                 "Trabadillo 1.0. Email: tb@example.org. Web: example.org");
    }
};

// This main creates no application object, so the functions tested here have to work without one.
QTEST_APPLESS_MAIN(TestSpokenTexts)
#include "test_spoken_texts.moc"
