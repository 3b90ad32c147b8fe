#!/usr/bin/env bash
# Draws the game's pictures with ImageMagick. The results are kept in this folder; run this
# again only to change them.
set -euo pipefail
cd "$(dirname "$0")"

# A raised tile: its face, a light edge above and to the left, a dark one below and right.
tile() {  # x0 y0 x1 y1 face light dark
    echo "fill $5 rectangle $1,$2 $3,$4" \
         "fill $6 rectangle $1,$2 $3,$(($2 + 1)) rectangle $1,$2 $(($1 + 1)),$4" \
         "fill $7 rectangle $1,$(($4 - 1)) $3,$4 rectangle $(($3 - 1)),$2 $3,$4"
}

# The program icon: four raised tiles on black, in the sixteen colours of the classic palette.
icon() {  # size
    local s=$1 m=$(($1 * 19 / 32))
    convert -size "${s}x${s}" xc:black -draw "
        $(tile 1 1 $((m - 1)) $((m - 1)) '#00FF00' '#FFFFFF' '#008000')
        $(tile $((m + 1)) 1 $((s - 2)) $((m - 1)) '#FF0000' '#FFFFFF' '#800000')
        $(tile 1 $((m + 1)) $((m - 1)) $((s - 2)) '#FFFF00' '#FFFFFF' '#808000')
        $(tile $((m + 1)) $((m + 1)) $((s - 2)) $((s - 2)) '#0000FF' '#FFFFFF' '#000080')" \
        -colors 16 "$2"
}
icon 32 PNG8:icon32.png
convert icon32.png -colors 16 -type Palette BMP3:icon32.bmp
convert icon32.bmp trabadillo.ico
rm icon32.bmp icon32.png

# The destination marker: a red diagonal cross on a black square.
convert -size 91x90 xc:black -stroke '#FF0000' -strokewidth 9 \
    -draw "line 14,14 76,75" -draw "line 76,14 14,75" -quality 92 marker_cross.jpg
