#!/usr/bin/env bash
# A short game played by keys as a blind player plays it, with the real screen reader Orca on a
# private desktop: after each key, Orca must say what the key did. A move, a choice between two
# destinations and the arrow that takes one, a step of the solution, a placement and a piece
# sent behind in edit mode. Skipped (77) where Orca is not installed.
# usage: check_spoken_game.sh PROGRAM
set -uo pipefail
program=$(readlink -f "$1")
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../support/listen/listen.sh"
work=$(mktemp -d)
trap 'stop_listening; rm -rf "$work"' EXIT
fail() {
    echo "FAIL: $*" >&2
    [ -s "$work/game.log" ] && tail -n 20 "$work/game.log" >&2
    exit 1
}
missing=$(can_listen) || { echo "SKIP: nothing to listen with ($missing)"; exit 77; }

start_listening "$work" || fail "the desktop with Orca did not start"
(cd "$work" && exec timeout 300 "$program" >"$work/game.log" 2>&1) &

# step KEY TEXT: presses KEY, then Orca must say TEXT.
step() {
    press "$1"
    hear "$2" || fail "after $1"
    echo "$1: \"$2\": heard"
}
hear "Trabadillo 1.0. Email: tb@example.org. Web: example.org" 60 || fail "the splash was not named"
step Escape "Solución"
step Tab "Ficha 6"
step space "Ficha 6 a columna 4, fila 3. Pasos: 1"
step Tab "Ficha 6"
step space "Ficha 6: arriba, a columna 4, fila 2, o a la derecha, a columna 5, fila 3. Elige con una flecha."
step Up "Ficha 6 a columna 4, fila 2. Pasos: 2"
step Return "Solución: las fichas vuelven a la salida. Pasos: 0"
step Right "Paso 1 de 172: Ficha 6 a la izquierda"
press alt
hear "Juego" || fail "the menu bar was not reached"
press Right
hear "Editar" || fail "the menu bar did not move to \"Editar\""
step Return "Editando."
step Tab "Ficha 6"
step ctrl+Left "Ficha 6 a columna 3, fila 3, sobre la ficha 4"
step shift+F10 "Ficha 6 detrás de las demás."
