#!/usr/bin/env bash
# Runs the built program on a private X server as a player would, with a file-size limit too
# small for a saved game: "Guardar" must report its failure and leave the game running, and
# "Salir" must end the program cleanly (under the sanitizers: with no leak reported), with
# nothing said of a locale not chosen. A scale factor Qt cannot draw with must not stop it.
# usage: check_real_program.sh PROGRAM
set -euo pipefail
program=$(readlink -f "$1")
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
runtime=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work" "$runtime"' EXIT
fail() { echo "FAIL: $*" >&2; [ -s "$work/output" ] && tail -n 30 "$work/output" >&2; exit 1; }

source "$here/../support/private_x.sh"
start_private_x
export LSAN_OPTIONS=suppressions=$here/../lsan.supp:print_suppressions=0
# With no locale chosen, as on a fresh system: the characters are taken as UTF-8 in silence.
(cd "$work" && XDG_RUNTIME_DIR=$runtime exec env -u LANG -u LC_CTYPE LC_ALL=C prlimit --fsize=50 timeout 60 "$program" \
    >"$work/output" 2>&1) &
game=$!
main=$(past_the_splash) || fail "the main window did not come up after the splash"

# Choose a menu command by keys: the menu bar, the first menu, then `moves` to the command.
choose() {
    xdotool windowfocus "$main" 2>/dev/null || true
    sleep 0.3
    xdotool key alt; sleep 0.3
    xdotool key Down "$@" Return; sleep 0.5
}
box() { window 'Trabadillo'; }

choose                    # "Guardar"
[ -n "$(box)" ] || fail "no question before saving"
xdotool key Return; sleep 0.5   # "Sí"
kill -0 $game 2>/dev/null || fail "the game ended while saving under a file-size limit"
[ -n "$(box)" ] || fail "no message after the failed save"
xdotool key Return; sleep 0.3
[ -z "$(ls -A "$work" | grep -v -x output)" ] \
    || fail "the failed save left files behind: $(ls -A "$work")"
echo "a save beyond the file-size limit fails with a message: ok"

choose Up                 # "Salir", the last command
[ -n "$(box)" ] || fail "no question before leaving"
xdotool key Return        # "Sí"
status=0
wait $game || status=$?
[ $status -eq 0 ] || fail "the program ended with status $status"
! grep -q "Sanitizer" "$work/output" || fail "a sanitizer reported at the end"
echo "\"Salir\" ends the program cleanly: ok"
! grep -qi "locale" "$work/output" || fail "with LC_ALL=C it spoke of the locale: $(cat "$work/output")"
echo "no locale chosen: nothing said of it: ok"

# A scale the windows cannot be drawn or seen with counts as absent: the game comes up as without it, and says so.
for scale in -1 nan 100; do
    (cd "$work" && QT_SCALE_FACTOR=$scale XDG_RUNTIME_DIR=$runtime exec timeout 60 "$program" >"$work/scaled" 2>&1) &
    scaled=$!
    past_the_splash >/dev/null || fail "with QT_SCALE_FACTOR=$scale the main window did not come up: $(cat "$work/scaled")"
    grep -q "QT_SCALE_FACTOR is not a number from 0.25 to 8" "$work/scaled" || fail "QT_SCALE_FACTOR=$scale was dropped silently"
    kill $scaled; wait $scaled 2>/dev/null || true
    echo "QT_SCALE_FACTOR=$scale is ignored, with a word: ok"
done

# With no graphical session at all: one line naming what is missing, status 1, none of Qt's
# own words about reinstalling.
status=0
(cd "$work" && exec env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 20 "$program" >"$work/headless" 2>&1) \
    || status=$?
[ $status -eq 1 ] || fail "without a display the program ended with status $status: $(cat "$work/headless")"
[ "$(wc -l <"$work/headless")" -eq 1 ] && grep -q "^trabadillo: no graphical session" "$work/headless" \
    || fail "without a display it said: $(cat "$work/headless")"
echo "no graphical session: one line, status 1: ok"
