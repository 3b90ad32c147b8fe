#!/usr/bin/env bash
# Installs the game into a scratch prefix and checks what a player's system gets: the layout,
# the launcher files against their validators, the manual page, and the installed program
# starting through its link and opening its help page.
# usage: check_install.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# Under a folder whose name is not UTF-8 (Latin-1 "año"): the help page must still be found
# beside the program, byte for byte.
prefix=$work/a$'\xf1'o/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null

app=$prefix/lib/trabadillo
[ -x "$app/trabadillo" ] || fail "no program in lib/trabadillo"
[ -f "$app/Instrucciones.htm" ] || fail "no help page beside the program"
[ -L "$prefix/bin/trabadillo" ] || fail "bin/trabadillo is not a link"
[ "$(readlink -f "$prefix/bin/trabadillo")" = "$(readlink -f "$app/trabadillo")" ] || fail "bin/trabadillo points elsewhere"
for f in share/applications/org.example.trabadillo.desktop share/metainfo/org.example.trabadillo.metainfo.xml \
         share/icons/hicolor/32x32/apps/org.example.trabadillo.png \
         share/icons/hicolor/48x48/apps/org.example.trabadillo.png \
         share/icons/hicolor/256x256/apps/org.example.trabadillo.png \
         share/icons/hicolor/scalable/apps/org.example.trabadillo.svg; do
    [ -f "$prefix/$f" ] || fail "missing $f"
done
# The manual page in English, and in Spanish where a Spanish reader looks for it.
for page in man6/trabadillo.6:NAME es/man6/trabadillo.6:NOMBRE; do
    file=$prefix/share/man/${page%:*}
    [ -f "$file" ] || fail "no manual page ${page%:*}"
    grep -q "^\.SH ${page#*:}\$" "$file" || fail "${page%:*} is not in its language"
    [ -z "$(LC_ALL=C.UTF-8 man --warnings -l "$file" 2>&1 >/dev/null)" ] || fail "${page%:*} has mistakes"
done
desktop-file-validate "$prefix/share/applications/org.example.trabadillo.desktop" || fail "desktop entry"
metainfo=$prefix/share/metainfo/org.example.trabadillo.metainfo.xml
appstreamcli validate --no-net --pedantic "$metainfo" >/dev/null || fail "metainfo"
# A software centre shows the README's screenshot, at the size it has.
size=$(od -An -tx1 -j16 -N8 "$(dirname "$0")/../../docs/screenshot.png" | tr -d ' \n')  # a PNG's width and height
grep -q "<image type=\"source\" width=\"$((16#${size:0:8}))\" height=\"$((16#${size:8:8}))\">" "$metainfo" \
    || fail "the metainfo names no screenshot of docs/screenshot.png's size"
launchable=$(sed -n 's|.*<launchable type="desktop-id">\(.*\)</launchable>.*|\1|p' "$metainfo")
[ -n "$launchable" ] && [ -f "$prefix/share/applications/$launchable" ] \
    || fail "the metainfo launches '$launchable', which is not installed"
# What the validators let pass: the launcher's icon must be one installed here, at every size,
# it must open no terminal, and the metainfo's id must be the launcher's, by which a software
# centre matches the two.
desktop=$prefix/share/applications/org.example.trabadillo.desktop
icon=$(sed -n 's/^Icon=//p' "$desktop")
for size in 32x32 48x48 64x64 128x128 256x256; do
    [ -n "$icon" ] && [ -f "$prefix/share/icons/hicolor/$size/apps/$icon.png" ] \
        || fail "the launcher's icon '$icon' is not installed at $size"
done
[ -f "$prefix/share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "the launcher's icon '$icon' has no scalable picture"
[ "$(sed -n 's/^Terminal=//p' "$desktop")" = false ] || fail "the launcher opens a terminal"
id=$(sed -n 's|.*<id>\(.*\)</id>.*|\1|p' "$metainfo")
[ "$id.desktop" = "$(basename "$desktop")" ] && [ "$launchable" = "$(basename "$desktop")" ] \
    || fail "the metainfo's id '$id' is not the launcher's"
echo "layout and launcher files: ok"

# The installed program, started through its link from another directory on a private X
# server: past the splash, "Ayuda" > "Instrucciones" must hand its own help page to the
# desktop (a stand-in xdg-open records what it is given).
source "$(dirname "$0")/../support/private_x.sh"
start_private_x
opened=$(help_page_opened_by "$prefix/bin/trabadillo" "$work")
[ "$opened" = "file://$(readlink -f "$work")/a%F1o/prefix/lib/trabadillo/Instrucciones.htm" ] \
    || fail "help page: got '$opened'"
! grep -q "opener chatter" "$work/game.out" || fail "the opener's own output reached the player's terminal"
# The display the game chose for itself is its own: the browser chooses for itself.
[ "$(cat "$work/opener.platform")" = none ] || fail "the opener was told QT_QPA_PLATFORM=$(cat "$work/opener.platform")"
echo "installed program starts and opens its help page: ok"

# The splash, which has no frame, and the main window, frame and title bar included, in the
# middle of the screen: with no window manager; under openbox, which tells the frame before
# the window shows; under twm, which frames it only as it maps it; under xfwm4 (Xfce), which
# tells a frameless window the frame of the others; and under KWin (KDE), where the frame
# comes after the window has shown, and Qt counts a frame of less than nothing before it:
# five starts there, since only some of them met that. The frame offers no maximise button:
# the window keeps its size.
kill "$private_x"
for manager in none openbox twm xfwm4 kwin_x11; do
  starts=1
  [ $manager = kwin_x11 ] && starts=5
  for start in $(seq $starts); do
    start_private_x
    if [ $manager = xfwm4 ] || [ $manager = kwin_x11 ]; then
        # They read their settings over a session bus: one of their own, a child of this check.
        dbus-daemon --session --address="unix:path=$work/bus" --nofork --print-address=3 3>"$work/bus.address" \
            >/dev/null 2>&1 &
        bus=$!
        for _ in $(seq 50); do [ -s "$work/bus.address" ] && break; sleep 0.1; done
        if [ $manager = kwin_x11 ]; then
            DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$work/bus.address") QT_QPA_PLATFORM=xcb kwin_x11 --replace \
                >/dev/null 2>&1 &
        else
            DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$work/bus.address") start_window_manager xfwm4 || fail "xfwm4 did not start"
        fi
        # Their first window comes before they answer for frames: wait for their word that they manage.
        for _ in $(seq 100); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q '# 0x' && break; sleep 0.1; done
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q '# 0x' || fail "$manager did not start"
    elif [ $manager != none ]; then
        start_window_manager $manager || fail "$manager did not start"
    fi
    (cd "$work" && XDG_RUNTIME_DIR=$work exec timeout 30 "$prefix/bin/trabadillo" >/dev/null 2>&1) &
    game=$!
    splash=$(window 'Trabadillo') || true
    [ -n "$splash" ] || fail "$manager: no splash"
    sleep 0.5
    read -r x y width height < <(outer_frame "$splash")
    dx=$((2 * x + width - 1024)); dy=$((2 * y + height - 768))
    [ ${dx#-} -le 2 ] && [ ${dy#-} -le 2 ] \
        || fail "$manager: the splash ${width}x$height at $x,$y is not centred on the screen"
    main=$(past_the_splash) || fail "$manager: no main window"
    sleep 0.5  # time for any late correction of its place
    if [ $manager = none ]; then
        # A task bar finds the launcher by the window's class.
        class=$(xprop -id "$main" WM_CLASS | sed 's/.*", "\(.*\)"$/\1/')
        wanted=$(sed -n 's/^StartupWMClass=//p' "$prefix/share/applications/org.example.trabadillo.desktop")
        [ -n "$class" ] && [ "$class" = "$wanted" ] || fail "the window's class '$class' is not the launcher's '$wanted'"
    fi
    read -r x y width height < <(outer_frame "$main")
    client_height=$(xwininfo -id "$main" | awk '/  Height:/ {print $2}')
    if [ $manager = none ]; then
        [ "$height" = "$client_height" ] || fail "a frame with no window manager"
    else
        [ "$height" -gt "$client_height" ] || fail "$manager put no frame around the window"
    fi
    # Twice the centre, against the screen's 1024 x 768: an odd size leaves half a pixel.
    dx=$((2 * x + width - 1024)); dy=$((2 * y + height - 768))
    [ ${dx#-} -le 1 ] && [ ${dy#-} -le 1 ] \
        || fail "$manager: frame ${width}x$height at $x,$y is not centred on the screen"
    # "Ayuda" > "Acerca de..." by keys: the about window in the middle of the main window,
    # frames included (KWin 6 once put it at the main window's corner).
    if [ $manager != none ] && [ $manager != twm ]; then
        xdotool windowactivate --sync "$main" >/dev/null 2>&1 || true
        sleep 0.3
        for key in alt Right Right Down Down Return; do xdotool key $key; sleep 0.3; done
        about=
        for _ in $(seq 50); do
            about=$(xdotool search --onlyvisible --classname trabadillo 2>/dev/null | grep -v -x "$main" | head -n 1)
            [ -n "$about" ] && break
            sleep 0.1
        done
        [ -n "$about" ] || fail "$manager: \"Acerca de...\" opened no window"
        sleep 0.5
        read -r ax ay awidth aheight < <(outer_frame "$about")
        dx=$((2 * ax + awidth - 2 * x - width)); dy=$((2 * ay + aheight - 2 * y - height))
        [ ${dx#-} -le 2 ] && [ ${dy#-} -le 2 ] \
            || fail "$manager: the about window ${awidth}x$aheight at $ax,$ay is not centred on the main window ${width}x$height at $x,$y"
        xdotool key Escape
    fi
    # _MOTIF_WM_HINTS: flags, functions, decorations; bit 0x10 of the functions and 0x40 of the
    # decorations are maximising.
    read -r functions decorations < <(xprop -id "$main" _MOTIF_WM_HINTS | tr -d ',' | awk '{print $4, $5}')
    [ $((functions & 0x10)) -eq 0 ] && [ $((decorations & 0x40)) -eq 0 ] \
        || fail "the window offers to be maximised"
    # Asked by the window manager to maximise, or to fill the screen, the window keeps its size
    # and its place, and the game goes on.
    if [ $manager = openbox ] || [ $manager = xfwm4 ]; then
        for state in maximized_vert,maximized_horz fullscreen; do
            wmctrl -i -r "$main" -b add,$state
            sleep 1.5
            read -r x2 y2 width2 height2 < <(outer_frame "$main")
            [ "$x2 $y2 $width2 $height2" = "$x $y $width $height" ] \
                || fail "$manager: asked for $state, the window went from ${width}x$height at $x,$y to ${width2}x$height2 at $x2,$y2"
            kill -0 $game 2>/dev/null || fail "$manager: the game ended when asked for $state"
            ! xprop -id "$main" _NET_WM_STATE | grep -qE "MAXIMIZED|FULLSCREEN" || fail "$manager: the window stays $state"
        done
    fi
    kill $game "$private_x" 2>/dev/null || true
    wait $game 2>/dev/null || true
    if [ $manager = xfwm4 ] || [ $manager = kwin_x11 ]; then
        kill "$bus" $(jobs -p) 2>/dev/null; wait "$bus" 2>/dev/null; rm -f "$work/bus" "$work/bus.address"
    fi
  done
done
echo "splash and main window centred, under no window manager, openbox, twm, xfwm4 and KWin, the about window on the main one; maximising and full screen refused: ok"
