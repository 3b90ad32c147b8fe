#!/usr/bin/env bash
# A quick player with the accessibility bus up, as on a screen reader's desktop: keys and clicks
# sent as real X input at 30, 60 and 100 ms apart right around a box must act as they would with
# no reader. Alt after a box has been answered opens the menu bar, the first key or click after
# "Sí" acts on the board just restarted, and a key typed as a box opens answers it.
# Run on the accessibility bus:
# usage: on_accessibility_bus.sh check_typed_through_boxes.sh PROGRAM
set -uo pipefail
program=$(readlink -f "$1")
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; rm -rf "$work"' EXIT
source "$here/../support/private_x.sh"
fail() { echo "FAIL: $*" >&2; exit 1; }
export LSAN_OPTIONS=suppressions=$here/../lsan.supp:print_suppressions=0

# What the bus says of the game, one control a line "PATH|ROLE|NAME|X Y WIDTH HEIGHT".
controls() {
    /usr/bin/python3 -W ignore "$here/../support/listen/extents.py" dump "$work/controls" 2>/dev/null
    cat "$work/controls" 2>/dev/null
}
steps() { controls | grep -o -m 1 '|Pasos: [0-9]*|' | tr -dc 0-9; }
# The number of steps once it is $1, within three seconds; what it is otherwise.
steps_become() {
    local now
    for _ in $(seq 30); do
        now=$(steps)
        [ "$now" = "$1" ] && { echo "$now"; return 0; }
        sleep 0.1
    done
    echo "${now:-none}"
    return 1
}
box_shown() { [ -n "$(window 'Trabadillo' "${1:-20}")" ]; }
no_box() { for _ in $(seq 20); do box_shown 1 || return 0; sleep 0.1; done; return 1; }

# keys GAP KEY...: real key presses GAP seconds apart.
keys() {
    local gap=$1 key
    shift
    for key in "$@"; do
        xdotool key "$key"
        sleep "$gap"
    done
}
# "Reiniciar", chosen by keys, and its question on the screen.
ask_to_restart() {
    keys 0.3 alt Down Down Down Return
    box_shown || fail "\"Reiniciar\" opened no question"
}

for ms in ${DELAYS:-30 60 100}; do
    gap=0.0$((ms / 10))
    [ "$ms" = 100 ] && gap=0.1
    timeout 120 "$program" >"$work/game.out" 2>&1 &
    game=$!
    main=$(past_the_splash) || fail "the main window did not come up: $(cat "$work/game.out")"
    xdotool windowfocus "$main" 2>/dev/null
    sleep 0.5
    # Where piece 6 starts, and where a restart puts it again (its role is "push button" to
    # Qt 6.4's bridge, "button" to Qt 6.8's).
    h=
    for _ in $(seq 30); do
        read -r x y w h < <(controls | grep -m 1 -E '\|(push )?button\|Ficha 6(,|\|)' | cut -d'|' -f4)
        [ -n "${h:-}" ] && break
        sleep 0.2
    done
    [ -n "${h:-}" ] || fail "the bus does not show piece 6: $(controls | head -n 5)"
    keys 0.3 Tab space  # piece 6 moves: a step to restart from
    [ "$(steps_become 1)" = 1 ] || fail "Space on piece 6 made no step"

    # Escape answers the question "No"; Alt, Down, Down, Return then choose "Cargar".
    ask_to_restart
    keys "$gap" Escape alt Down Down Return
    box_shown || fail "at $ms ms a key: Alt after a box did not reach the menu bar (no \"Cargar\" question)"
    [ "$(steps)" = 1 ] || fail "at $ms ms a key: the keys meant for the menu moved a piece"
    keys 0.3 Escape
    no_box || fail "at $ms ms a key: the \"Cargar\" question stayed open"
    echo "at $ms ms a key: Alt after a box reaches the menu bar: ok"

    # "Sí", then Space at once: the restart, then piece 6's move.
    ask_to_restart
    keys "$gap" Return space
    got=$(steps_become 1) || fail "at $ms ms a key: Space right after \"Sí\" was lost (steps: $got)"
    echo "at $ms ms a key: the key after \"Sí\" acts on the board: ok"

    # "Sí", then a click on piece 6 at once: the restart, then the click's move.
    ask_to_restart
    xdotool mousemove $((x + w / 2)) $((y + h / 2))
    keys "$gap" Return
    xdotool click 1
    got=$(steps_become 1) || fail "at $ms ms: a click right after \"Sí\" was lost (steps: $got)"
    echo "at $ms ms: the click after \"Sí\" acts on the board: ok"

    kill "$game" 2>/dev/null
    wait "$game" 2>/dev/null || true
done
exit 0
