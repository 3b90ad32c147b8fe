#!/usr/bin/env bash
# A short game played by keys as a blind player plays it, with the real screen reader Orca on a
# private desktop: after each key, Orca must say what the key did, and say it first (and show a
# move's news on the braille display too): a move, where-am-I on the moved piece, a
# second Space on the same piece, an arrow beside the two ways offered and the one that takes
# one, P for the whole position, a step of the solution, a placement and a piece sent behind in
# edit mode, the overlap notice heard once and the focus back on the piece being placed,
# "Reiniciar" with its news heard whole and left on the braille display, "Reiniciar" and a piece asked
# through the accessibility bus answering at once, and the question of "Salir" heard once. Skipped (77) where Orca is not installed.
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

# bus NAME ROLE [ACTION]: asks the object NAME for ACTION (its first) through the accessibility
# bus, as switch access and voice control do; the reply must come at once.
bus() {
    local reply
    reply=$(/usr/bin/python3 -W ignore "$here/../support/listen/do_action.py" "$@")
    [[ $reply == "replied after"* ]] || fail "\"$1\" asked through the accessibility bus: $reply"
}
# step KEY TEXT: presses KEY, then Orca must say TEXT.
step() {
    press "$1"
    hear "$2" || fail "after $1"
    echo "$1: \"$2\": heard"
}
# Waits until Orca has said nothing for 0.7 s (10 s at most), then all it said is heard.
quiet() {
    local size=-1 still=0
    for _ in $(seq 100); do
        if [ "$(stat -c %s "$spoken")" = "$size" ]; then
            still=$((still + 1))
            [ $still -ge 7 ] && break
        else
            size=$(stat -c %s "$spoken") still=0
        fi
        sleep 0.1
    done
    heard=$(wc -l <"$spoken")
}
# first KEY TEXT [FOCUS]: as step, and TEXT is the first thing heard of the key: before it comes
# nothing but the newly focused control FOCUS, the focused scrollbar's new value (a number), the
# word "notification" with which Orca 43 begins the news, and what the news cuts short (said
# less than half a second before it: the news interrupts Orca's speech).
first() {
    local start before
    quiet
    start=$heard
    step "$1" "$2"
    before=$(paste -d ' ' "$spoken.times" "$spoken" | tail -n +"$((start + 1))" | head -n "$((heard - start))" \
        | awk -v news="$(sed -n "${heard}p" "$spoken.times")" '$1 < news - 0.5 {sub(/^[^ ]* /, ""); print}' \
        | grep -v -x -E '[0-9]+|notificación\.?|notification\.?' | grep -v -F -- "${3:-$2}")
    [ -z "$before" ] || fail "after $1, Orca said before the news: $before"
}
# once KEY TEXT: as step, and Orca says TEXT once, however long it goes on talking.
once() {
    local start
    quiet
    start=$heard
    step "$1" "$2"
    sleep 2
    [ "$(tail -n +"$((start + 1))" "$spoken" | grep -c -F -- "$2")" = 1 ] \
        || fail "after $1, Orca said \"$2\" more than once: $(said_lately | tr '\n' '|')"
}
# asked KEY QUESTION: as once, for a question chosen from a menu: nothing but the box's own
# role and title comes before it (not the piece the menu gives the focus back to).
asked() {
    local start before
    quiet
    start=$heard
    step "$1" "$2"
    before=$(tail -n +"$((start + 1))" "$spoken" | head -n "$((heard - start - 1))" | grep -v -x -E '(alert|alerta) Trabadillo\.?')
    [ -z "$before" ] || fail "before the question, Orca said: $before"
    sleep 2
    [ "$(tail -n +"$((start + 1))" "$spoken" | grep -c -F -- "$2")" = 1 ] \
        || fail "after $1, Orca said \"$2\" more than once: $(said_lately | tr '\n' '|')"
}
hear "Trabadillo 1.0. Email: tb@example.org. Web: example.org" 60 || fail "the splash was not named"
step Escape "Solución"
step Tab "Ficha 6"
shown_in_braille "pequeña, 1 por 1; columna 5, fila 3; puede ir a la izquierda" \
    || fail "the focused piece's shape, cells and ways are not on the braille display: $(tail -n 1 "$braille")"
echo "the focused piece's shape, cells and ways on the braille display: shown"
from=$(braille_lines)
first space "Ficha 6 a columna 4, fila 3. Pasos: 1"
shown_in_braille "Ficha 6 a columna 4, fila 3. Pasos: 1" 10 "$from" || fail "the move's news never reached the braille display"
echo "the move's news on the braille display: shown"
# The line the display comes back to once the news has gone (Orca 48 flashes it): the piece
# where it is now, drawn before the news came.
tail -n +"$((from + 1))" "$braille" | awk -v cells="columna 4, fila 3; puede ir arriba o a la derecha" \
    -v news="Ficha 6 a columna 4, fila 3. Pasos: 1" \
    'index($0, "line: ") == 1 && index($0, cells) && !c {c = NR} index($0, news) && !n {n = NR}
     END {exit !(c && n && c < n)}' \
    || fail "before the move's news, the braille line did not show the piece where it is now: $(tail -n +"$((from + 1))" "$braille" | tr '\n' '|')"
echo "under the move's news, the braille line of the piece where it is now: shown"
# Where-am-I on the piece just moved: its present cells and ways, heard and on braille.
quiet
from=$(braille_lines)
step KP_Enter "columna 4, fila 3; puede ir arriba o a la derecha"
shown_in_braille "columna 4, fila 3; puede ir arriba o a la derecha" 10 "$from" \
    || fail "after a move, where-am-I shows the piece elsewhere on the braille display: $(tail -n 1 "$braille")"
echo "where-am-I after a move: the present cells on the braille display"
first space "Ficha 6: arriba, a columna 4, fila 2, o a la derecha, a columna 5, fila 3. Elige con una flecha."
first Left "Ficha 6: arriba, a columna 4, fila 2, o a la derecha, a columna 5, fila 3. Elige con una flecha."
first Up "Ficha 6 a columna 4, fila 2. Pasos: 2"
first p "Pasos: 2. Casillas libres: columna 4, fila 3; columna 5, fila 3. Grande: ficha 3, columnas 1 y 2, filas 2 y 3."
step shift+Tab "Solución"
step Return "Solución: las fichas vuelven a la salida. Pasos: 0"
first Right "Paso 1 de 172: Ficha 6 a la izquierda"
first Right "Paso 2 de 172: Ficha 9 arriba"
press alt
hear "Juego" || fail "the menu bar was not reached"
press Down Down Down
hear "Reiniciar" || fail "the menu did not reach \"Reiniciar\""
asked Return "Quieres reiniciar la partida?"
[[ $(grep '^line: ' "$braille" | tail -n 1) == *"Quieres reiniciar la partida? Sí"* ]] \
    || fail "the question is not on the braille display while its box is open: $(tail -n 1 "$braille")"
echo "the question on the braille display with the focused button: shown"
from=$(braille_lines)
first Return "Partida reiniciada. Pasos: 0"
# The answer's news stays on the braille display until the next key: the last thing painted.
quiet
sleep 1
tail -n 1 "$braille" | grep -q -F "Partida reiniciada. Pasos: 0" \
    || fail "after \"Sí\", the braille display went from the news to: $(tail -n +"$((from + 1))" "$braille" | tr '\n' '|')"
echo "the answer's news on the braille display until the next key: shown"
# A command that opens a box replies at once, and a piece asked to move under the box replies
# and stays where it is.
quiet
bus Reiniciar MENU_ITEM
hear "Quieres reiniciar la partida?" || fail "\"Reiniciar\" asked through the accessibility bus opened no question"
bus "Ficha 6" PUSH_BUTTON
press Escape
sleep 1
quiet
! grep -q "Pasos: 1" <(tail -n 5 "$spoken") || fail "a piece moved under the box"
echo "\"Reiniciar\" and a piece asked through the accessibility bus: replied at once, nothing moved under the box"
press alt
hear "Juego" || fail "the menu bar was not reached"
press Right
hear "Editar" || fail "the menu bar did not move to \"Editar\""
step Return "Editando."
step Tab "Ficha"
press shift+Tab
hear "Ficha 6" || fail "the focus did not come back to piece 6"
first ctrl+Left "Ficha 6 a columna 4, fila 3"
first ctrl+Left "Ficha 6 a columna 3, fila 3, sobre la ficha 4"
# The same keys by name, as switch access and voice control ask for them.
quiet
bus "Ficha 6" PUSH_BUTTON "Mover a la derecha"
hear "Ficha 6 a columna 4, fila 3" || fail "\"Mover a la derecha\" asked of piece 6 moved it nowhere"
bus "Ficha 6" PUSH_BUTTON "Mover a la izquierda"
hear "Ficha 6 a columna 3, fila 3, sobre la ficha 4" || fail "\"Mover a la izquierda\" asked of piece 6 moved it nowhere"
echo "piece 6 moved a cell by the names of its keys: heard"
quiet
press alt
hear "Juego" || fail "the menu bar was not reached"
press Right
hear "Editando" || fail "the menu bar did not move to \"Editando\""
once Return "No puede haber fichas superpuestas."
step Return "sobre la ficha 4"  # back on the piece being placed, which says what it lies on
first shift+F10 "Ficha 6 detrás de las demás."
press alt
hear "Juego" || fail "the menu bar was not reached"
press Down Up
hear "Salir" || fail "the menu did not reach \"Salir\""
asked Return "Quieres salir?"
step Escape "Ficha 6"
