#!/usr/bin/env bash
# Starts the built program on displays as a player may have them: alone on an X server that
# resets when its last client leaves (xvfb-run, startx with the game alone), on a busy machine,
# several times; on one that drops its first greeting; on an X server that accepts and never
# answers; with WAYLAND_DISPLAY naming what is no live Wayland display of this user's. It must
# come up on the first two, and end with its one line and status 1 on the others, never with
# Qt's abort or a wait without end.
# usage: check_display_start.sh PROGRAM
set -euo pipefail
program=$(readlink -f "$1")
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
runtime=$(mktemp -d)
chmod 700 "$runtime"
trap 'kill $(jobs -p) 2>/dev/null || true; pkill -CONT -P $$ 2>/dev/null || true; rm -rf "$work" "$runtime"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
source "$here/../support/private_x.sh"
export XDG_RUNTIME_DIR=$runtime LSAN_OPTIONS=suppressions=$here/../lsan.supp:print_suppressions=0
unset QT_QPA_PLATFORM WAYLAND_DISPLAY

# An X server of its own, left as Xvfb starts it (no -noreset), that no other client has
# touched: its number once it takes connections, in $display, its process in $server.
start_bare_x() {
    local number_file=$work/display
    : >"$number_file"
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$number_file" >/dev/null 2>&1 &
    server=$!
    for _ in $(seq 100); do
        grep -qx '[0-9][0-9]*' "$number_file" && { display=:$(cat "$number_file"); return; }
        sleep 0.1
    done
    fail "Xvfb did not start"
}

# 1. The game alone on a resetting server, the machine's processors all busy. The game and the
# load both run at the lowest priority: the game is as slow as on a busy machine, the X server
# is not, and the rest of the machine (other tests beside this one) is left its share.
busy=()
for _ in $(seq $(( $(nproc) * 2 ))); do
    nice -n 19 timeout 120 sh -c 'while :; do :; done' &
    busy+=($!)
done
for run in 1 2 3 4 5; do
    start_bare_x
    DISPLAY=$display nice -n 19 timeout 60 "$program" >"$work/alone" 2>&1 &
    game=$!
    sleep 4  # no other client until the game holds its connection: that one could reset the server too
    kill -0 $game 2>/dev/null || { wait $game || true; fail "start $run on a resetting X server ended: $(cat "$work/alone")"; }
    [ -n "$(DISPLAY=$display window 'Trabadillo' 100)" ] || fail "start $run on a resetting X server shows no splash"
    kill $game; wait $game 2>/dev/null || true
    kill $server; wait $server 2>/dev/null || true
done
kill "${busy[@]}"; wait "${busy[@]}" 2>/dev/null || true
echo "alone on an X server that resets, on a busy machine, 5 starts: ok"

# 2. The game's first greeting dropped, as a resetting server drops it when another client has
# just left (startx running a helper before the game, a program polling the display).
start_bare_x
coproc dropping { exec python3 "$here/../support/dropping_display.py" "${display#:}"; }
read -r -t 10 dropping_number <&"${dropping[0]}" || fail "the dropping display did not start"
DISPLAY=:$dropping_number timeout 60 "$program" >"$work/dropped" 2>&1 &
game=$!
for _ in $(seq 100); do
    [ -n "$(DISPLAY=$display window 'Trabadillo' 1)" ] && break
    kill -0 $game 2>/dev/null || { wait $game || true; fail "after a dropped greeting the game ended: $(cat "$work/dropped")"; }
done
[ -n "$(DISPLAY=$display window 'Trabadillo' 1)" ] || fail "after a dropped greeting the game shows no splash"
kill $game "$dropping_PID"; wait $game "$dropping_PID" 2>/dev/null || true
kill $server; wait $server 2>/dev/null || true
echo "the first greeting dropped: asked again, came up: ok"

# Runs the game with the environment given and expects its one line and status 1 in time.
refused() {
    local what=$1 line=$2 status=0
    shift 2
    env "$@" timeout 30 "$program" >"$work/refused" 2>&1 || status=$?
    [ $status -eq 1 ] || fail "$what: status $status: $(cat "$work/refused")"
    [ "$(wc -l <"$work/refused")" -eq 1 ] && grep -q "^trabadillo: $line" "$work/refused" \
        || fail "$what: it said: $(cat "$work/refused")"
    echo "$what: one line, status 1: ok"
}

# 3. An X server that accepts and never answers: one stopped.
start_bare_x
kill -STOP $server
refused "a silent X display" "the X display named by DISPLAY does not answer" -u WAYLAND_DISPLAY DISPLAY=$display
kill -CONT $server; kill $server; wait $server 2>/dev/null || true

# 4. Wayland names that lead nowhere, with no X display.
mkfifo "$runtime/a-fifo"
: >"$runtime/a-file"
mkdir "$runtime/a-folder"
python3 -c 'import socket, sys, time
s = socket.socket(socket.AF_UNIX); s.bind(sys.argv[1]); s.listen(8); time.sleep(60)' "$runtime/silent" &
for _ in $(seq 50); do [ -S "$runtime/silent" ] && break; sleep 0.1; done
nowhere="WAYLAND_DISPLAY names no Wayland display of this user's that answers"
for name in a-fifo a-file a-folder missing "$runtime/a-fifo" silent; do
    refused "WAYLAND_DISPLAY=$name" "$nowhere" -u DISPLAY WAYLAND_DISPLAY="$name"
done
if [ "$(id -u)" -eq 0 ] && id nobody >/dev/null 2>&1; then
    python3 -c 'import socket, sys, time
s = socket.socket(socket.AF_UNIX); s.bind(sys.argv[1]); s.listen(8); time.sleep(60)' "$runtime/theirs" &
    for _ in $(seq 50); do [ -S "$runtime/theirs" ] && break; sleep 0.1; done
    chown nobody "$runtime/theirs"
    refused "another user's Wayland socket" "$nowhere" -u DISPLAY WAYLAND_DISPLAY=theirs
fi
