#!/usr/bin/env bash
# Draws the game's pictures with ImageMagick (Debian's imagemagick, which neither run.sh nor
# test.sh installs: tools/setup.sh --pictures does). The pictures it makes are checked in beside it, so building never needs
# it: run it again only to change them.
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

# The about window's logo: the board in its start layout above the game's name, at 1x and,
# for screens of twice the density, drawn anew at 2x (Qt picks by the screen's ratio).
logo() {  # scale file
    local s=$1 cell=$((42 * $1)) x0=$((10 * $1)) y0=$((8 * $1))
    piece() {  # column row width height colour
        local x=$((x0 + ($1 - 1) * cell)) y=$((y0 + ($2 - 1) * cell))
        echo "fill $5 rectangle $((x + s)),$((y + s)) $((x + $3 * cell - 2 * s)),$((y + $4 * cell - 2 * s))"
    }
    convert -size $((230 * s))x$((229 * s)) xc:black -fill '#404040' -stroke '#808080' -strokewidth "$s" \
        -draw "rectangle $((x0 - 3 * s)),$((y0 - 3 * s)) $((x0 + 5 * cell + 2 * s)),$((y0 + 4 * cell + 2 * s))" -stroke none \
        -draw "$(piece 1 1 2 1 '#FF00FF') $(piece 3 1 2 1 '#0000FF') $(piece 5 1 1 1 '#00FFFF')
               $(piece 1 2 2 2 '#00FF00') $(piece 3 2 1 2 '#FFFF00') $(piece 5 2 1 1 '#FF8000')
               $(piece 5 3 1 1 '#FF0000') $(piece 1 4 2 1 '#C0C0C0') $(piece 3 4 2 1 '#800080')
               $(piece 5 4 1 1 '#00C0C0')" \
        -font DejaVu-Sans-Bold -pointsize $((27 * s)) -fill white -gravity south -annotate +0+$((10 * s)) 'TRABADILLO' \
        -quality 92 "$2"
}
logo 1 about_logo.jpg
logo 2 about_logo@2x.jpg

# The links' pointer: a hand with its index finger raised, black on white, its tip at the
# top-left corner where the hot spot is.
convert -size 32x32 xc:none +antialias -fill white -stroke black -strokewidth 1 \
    -draw "roundrectangle 0,0 5,17 2,2" \
    -draw "roundrectangle 5,7 10,17 2,2" \
    -draw "roundrectangle 10,8 15,17 2,2" \
    -draw "roundrectangle 15,10 19,18 2,2" \
    -draw "path 'M 0,14 L 0,24 Q 2,30 8,30 L 14,30 Q 19,29 19,23 L 19,16 L 0,16 Z'" \
    -stroke none -fill white -draw "rectangle 1,15 18,18" \
    -colors 3 hand.cur

# The about window's own icon, which the main window's replaces as soon as it shows.
convert -size 32x32 xc:black -fill '#00C0C0' -draw "circle 15.5,15.5 15.5,2" \
    -fill white -font DejaVu-Sans-Bold -pointsize 22 -gravity center -annotate +0+0 'i' \
    -colors 16 -type Palette BMP3:about_icon.bmp
convert about_icon.bmp about.ico
rm about_icon.bmp

# The icon for launchers, at whole multiples of its 32-pixel grid so that it stays crisp
# (trabadillo.svg draws the same grid for any other size).
for size in 32 64 128 256; do
    convert trabadillo.ico -filter point -resize "${size}x${size}" "icon_${size}.png"
done
# 48 pixels, the size every desktop's icon theme is asked to have, is no whole multiple of
# that grid: the icon is drawn anew at that size.
icon 48 PNG8:icon_48.png
