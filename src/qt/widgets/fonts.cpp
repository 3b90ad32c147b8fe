/*
 * Builds both fonts from one list of families, which Qt tries in order, so they differ only in
 * size and weight.
 */
#include "qt/widgets/fonts.h"

#include <QStringList>

namespace trabadillo {

namespace {

QFont sansSerif(double pointSize, QFont::Weight weight)
{
    QFont font;
    font.setFamilies({"MS Sans Serif", "Microsoft Sans Serif", "Liberation Sans", "Arimo", "DejaVu Sans"});
    // Guides Qt's choice when none of the listed families is installed.
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(pointSize);
    font.setWeight(weight);
    return font;
}

}  // namespace

QFont pieceFont() { return sansSerif(13.5, QFont::Bold); }

QFont windowDefaultFont() { return sansSerif(8, QFont::Normal); }

}  // namespace trabadillo
