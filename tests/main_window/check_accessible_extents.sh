#!/usr/bin/env bash
# Where the accessibility bus says the game's windows and controls are, as a magnifier or voice
# control's pointer asks: the splash, the main window, a box and the about window opened from
# the menu, at Qt's scale 1 and 2 on one X server, and at scale 2 on the second of two screens.
# Each window must be where the X server has it, each control at twice its place and size of
# scale 1 (where it is drawn at scale 2), each control what its window finds at the control's
# centre, and each focus event's source where that control is drawn. Run on the accessibility
# bus:
# usage: on_accessibility_bus.sh check_accessible_extents.sh PROGRAM
set -uo pipefail
program=$(readlink -f "$1")
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../support/listen/listen.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
ended() { ! kill -0 "$1" 2>/dev/null; }
export LSAN_OPTIONS=suppressions=$here/../lsan.supp:print_suppressions=0

# Each shown window of the game as the X server has it: "X Y WIDTH HEIGHT".
x_windows() {
    local w
    for w in $(xdotool search --onlyvisible --classname trabadillo 2>/dev/null); do
        outer_frame "$w"
    done >"$1"
}

# What the bus says once it has all of the window named $2, in $1.dump, and the X server's
# windows in $1.x.
note() {
    sleep 1.5
    x_windows "$1.x"
    for _ in $(seq 20); do
        /usr/bin/python3 -W ignore "$here/../support/listen/extents.py" dump "$1.dump" \
            && grep -q "^$2|" "$1.dump" && return
        sleep 0.5
    done
    fail "the bus never showed the window \"$2\": $(cat "$1.dump" 2>/dev/null | head -n 3)"
}

# A second screen beside the first, for the last run: the game opens on the primary one, the
# right-hand one, whose corner is not the X screen's.
two_screens() {
    xrandr --setmonitor left 1280/338x1024/270+0+0 none >/dev/null &&
        xrandr --setmonitor '*right' 1280/338x1024/270+1280+0 screen >/dev/null
}

for scale in 1 2 2-right; do
    [ "$scale" = 2-right ] && { two_screens || fail "xrandr could not make two screens"; }
    QT_SCALE_FACTOR=${scale%-right} timeout 120 "$program" >"$work/game.$scale.out" 2>&1 &
    game=$!
    [ -n "$(window 'Trabadillo' 200)" ] || fail "at scale $scale the splash did not show: $(cat "$work/game.$scale.out")"
    note "$work/splash.$scale" 'Trabadillo 1.0. Email: tb@example.org. Web: example.org'
    if [ "$scale" = 1 ]; then
        # Closed by its action, as a player with one switch closes it.
        reply=$(/usr/bin/python3 -W ignore "$here/../support/listen/do_action.py" \
            'Trabadillo 1.0. Email: tb@example.org. Web: example.org' DIALOG Cerrar)
        [[ $reply == "replied after"* ]] || fail "the splash's action \"Cerrar\": $reply"
        main=$(window 'Trabadillo 1.0' 50)
        [ -n "$main" ] || fail "the splash's action \"Cerrar\" did not bring the main window"
        echo "the splash closed by its action: ok"
    else
        main=$(past_the_splash) || fail "at scale $scale the main window did not come"
    fi
    note "$work/main.$scale" 'Trabadillo 1.0'
    if [ "$scale" = 2-right ]; then
        read -r x _ < "$work/main.$scale.x"
        [ "$x" -ge 1280 ] || fail "the game did not open on the second screen: $(cat "$work/main.$scale.x")"
    fi
    xdotool windowfocus "$main" 2>/dev/null
    sleep 0.5
    # Where the focus events say the focus went: two pieces, the menu bar, a menu's entry.
    /usr/bin/python3 -W ignore "$here/../support/listen/extents.py" focus "$work/focus.$scale" Tab Tab alt Down Escape Escape \
        || fail "at scale $scale no focus event came"
    xdotool key alt; sleep 0.5; xdotool key Down Down Down Return
    note "$work/box.$scale" 'Trabadillo'
    xdotool key Escape; sleep 0.5  # "No"
    # "Acerca de...", opened from the menu for the first time; any key closes it.
    xdotool windowfocus "$main" 2>/dev/null
    sleep 0.5
    xdotool key alt; sleep 0.5; xdotool key Right Right Down Down Return
    note "$work/about.$scale" 'Trabadillo 1.0. Email: tb@example.org. Web: example.org'
    xdotool key Escape; sleep 0.5
    # "Salir" and "Sí": a clean end, where the sanitizers look at what the bus made.
    xdotool windowfocus "$main" 2>/dev/null
    sleep 0.5
    xdotool key alt; sleep 0.5; xdotool key Down Up Return
    [ -n "$(window 'Trabadillo' 50)" ] || fail "at scale $scale \"Salir\" asked nothing"
    xdotool key Return
    wait_until 20 ended $game || fail "at scale $scale \"Salir\" did not end the game"
    status=0
    wait $game || status=$?
    [ $status = 0 ] || fail "at scale $scale the game ended with status $status: $(tail -n 5 "$work/game.$scale.out")"
    ! grep -q "Sanitizer" "$work/game.$scale.out" || fail "at scale $scale a sanitizer reported: $(cat "$work/game.$scale.out")"
done

status=0
for shown in splash main box about; do
    for scaled in 2 2-right; do
        echo "== $shown at scale $scaled"
        /usr/bin/python3 -W ignore "$here/../support/listen/extents.py" check 2 \
            "$work/$shown.1.x" "$work/$shown.1.dump" "$work/$shown.$scaled.x" "$work/$shown.$scaled.dump" || status=1
    done
    for scale in 1 2 2-right; do
        echo "== $shown at scale $scale: what a point finds"
        /usr/bin/python3 -W ignore "$here/../support/listen/extents.py" hits "$work/$shown.$scale.dump" || status=1
    done
done
for scaled in 2 2-right; do
    echo "== the focus events' sources at scale $scaled"
    /usr/bin/python3 -W ignore "$here/../support/listen/extents.py" check-focus 2 \
        "$work/focus.1" "$work/main.1.dump" "$work/focus.$scaled" "$work/main.$scaled.dump" 'Trabadillo 1.0' || status=1
done
[ $status = 0 ] || fail "the bus does not say where the game is drawn"
echo "every window where the X server has it, every control where it is drawn: ok"
