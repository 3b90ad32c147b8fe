#!/usr/bin/env bash
# Starts the built program on displays as a player may have them: alone on an X server that
# resets when its last client leaves (xvfb-run, startx with the game alone), on a busy machine,
# several times; on one that drops its first greeting; on an X server that accepts and never
# answers, one that refuses the game, one that greets it with junk, one without the screen
# DISPLAY names; with WAYLAND_DISPLAY naming what is no live Wayland display of this user's, or
# a compositor that offers no windows; with no thread to be had. It must come up on the first
# two, and end with its one line and status 1 on the others, never with Qt's abort, a wait
# without end, or a page of another program's messages.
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
# LINE is an extended regular expression; after the environment may come the command that runs
# the program (prlimit, runuser), or it runs alone.
refused() {
    local what=$1 line=$2 status=0
    shift 2
    local settings=() command=()
    while [ $# -gt 0 ] && { [ "$1" = -u ] || [[ $1 == *=* ]]; }; do
        settings+=("$1")
        [ "$1" = -u ] && { settings+=("$2"); shift; }
        shift
    done
    command=("$@")
    [ ${#command[@]} -gt 0 ] || command=("$program")
    env "${settings[@]}" timeout 30 "${command[@]}" >"$work/refused" 2>&1 || status=$?
    [ $status -eq 1 ] || fail "$what: status $status: $(cat "$work/refused")"
    [ "$(wc -l <"$work/refused")" -eq 1 ] && grep -q -E "^trabadillo: $line" "$work/refused" \
        || fail "$what: it said: $(cat "$work/refused")"
    echo "$what: one line, status 1: ok"
}

# 3. An X server that accepts and never answers: one stopped.
start_bare_x
kill -STOP $server
refused "a silent X display" "the X display named by DISPLAY does not answer" -u WAYLAND_DISPLAY DISPLAY=$display
kill -CONT $server; kill $server; wait $server 2>/dev/null || true

# 4. X displays that answer, but where the game cannot draw: the server refuses it (its reason
# said once, in the game's line, and nothing in it that could steer a terminal), greets it with
# junk, or has no such screen.
hostile_x() {
    coproc hostile { exec python3 "$here/../support/hostile_display.py" "$1"; }
    read -r -t 10 hostile_number <&"${hostile[0]}" || fail "the $1 display did not start"
}
hostile_x refuse
refused "an X display that refuses the game" \
    "the X display named by DISPLAY refuses the game: Authorization required, but no authorization protocol specified" \
    -u WAYLAND_DISPLAY DISPLAY=:$hostile_number
! grep -q $'\e' "$work/refused" || fail "the refusal's reason reached the terminal with its escape sequences"
kill "$hostile_PID"; wait "$hostile_PID" 2>/dev/null || true
hostile_x junk
refused "an X display that greets with junk" "the X display named by DISPLAY (does not answer|has no such screen)" \
    -u WAYLAND_DISPLAY DISPLAY=:$hostile_number
kill "$hostile_PID"; wait "$hostile_PID" 2>/dev/null || true
start_bare_x
refused "an X screen the server does not have" "the X display named by DISPLAY has no such screen" \
    -u WAYLAND_DISPLAY DISPLAY=$display.7
kill $server; wait $server 2>/dev/null || true

# 5. No thread to be had: Qt would abort, the game says so first. Root's own processes are not
# counted against a limit, so there the game runs as nobody, if nobody may run it.
# Under the sanitizers the leak checker needs a thread of its own as the program ends.
start_bare_x
leaks=ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0
if [ "$(id -u)" -ne 0 ]; then
    refused "no thread to be had" "the system allows the game no thread" \
        -u WAYLAND_DISPLAY DISPLAY=$display "$leaks" prlimit --nproc=1 "$program"
elif id nobody >/dev/null 2>&1 && runuser -u nobody -- test -x "$program"; then
    refused "no thread to be had" "the system allows the game no thread" \
        -u WAYLAND_DISPLAY DISPLAY=$display "$leaks" runuser -u nobody -- prlimit --nproc=1 "$program"
else
    echo "no thread to be had: not tried (nobody may not run $program)"
fi
kill $server; wait $server 2>/dev/null || true

# 6. Wayland names that lead nowhere, with no X display.
mkfifo "$runtime/a-fifo"
: >"$runtime/a-file"
mkdir "$runtime/a-folder"
python3 -c 'import socket, sys, time
s = socket.socket(socket.AF_UNIX); s.bind(sys.argv[1]); s.listen(8); time.sleep(60)' "$runtime/silent" &
for _ in $(seq 50); do [ -S "$runtime/silent" ] && break; sleep 0.1; done
python3 -c 'import socket, sys
s = socket.socket(socket.AF_UNIX); s.bind(sys.argv[1]); s.listen(8)
while True:
    c, _ = s.accept(); c.recv(64); c.close()' "$runtime/hangs-up" &
for _ in $(seq 50); do [ -S "$runtime/hangs-up" ] && break; sleep 0.1; done
nowhere="WAYLAND_DISPLAY names no Wayland display of this user's that answers"
for name in a-fifo a-file a-folder missing "$runtime/a-fifo" silent hangs-up; do
    refused "WAYLAND_DISPLAY=$name" "$nowhere" -u DISPLAY WAYLAND_DISPLAY="$name"
done
# 7. A desktop with Wayland alone (weston, with no X display): the game comes up there, named
# relatively and by its whole path, and goes past the splash, closed through the accessibility
# bus as a switch closes it (there is no X server for xdotool's keys).
if command -v weston >/dev/null && compgen -G "/usr/lib/*/qt6/plugins/platforms/libqwayland*" >/dev/null \
    && [ -x /usr/libexec/at-spi-bus-launcher ]; then
    weston --backend=headless-backend.so --socket=wayland-game --idle-time=0 --no-config >"$work/weston.log" 2>&1 &
    weston=$!
    for _ in $(seq 100); do [ -S "$runtime/wayland-game" ] && break; sleep 0.1; done
    [ -S "$runtime/wayland-game" ] || fail "weston did not start: $(cat "$work/weston.log")"
    dbus-daemon --session --address="unix:path=$runtime/bus" --nofork --print-address=3 3>"$work/bus.address" >/dev/null 2>&1 &
    bus=$!
    for _ in $(seq 100); do [ -s "$work/bus.address" ] && break; sleep 0.1; done
    export DBUS_SESSION_BUS_ADDRESS=unix:path=$runtime/bus
    /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
    launcher=$!
    splash='Trabadillo 1.0. Email: tb@example.org. Web: example.org'
    for name in wayland-game "$runtime/wayland-game"; do
        env -u DISPLAY WAYLAND_DISPLAY="$name" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 timeout 60 "$program" >"$work/weston.out" 2>&1 &
        game=$!
        closed=
        for _ in $(seq 50); do
            kill -0 $game 2>/dev/null || { wait $game || true; fail "on weston alone (WAYLAND_DISPLAY=$name) the game ended: $(cat "$work/weston.out")"; }
            reply=$(/usr/bin/python3 -W ignore "$here/../support/listen/do_action.py" "$splash" DIALOG Cerrar 2>&1) || true
            [[ $reply == "replied after"* ]] && { closed=1; break; }
            sleep 0.2
        done
        [ -n "$closed" ] || fail "on weston alone (WAYLAND_DISPLAY=$name) no splash to close: $reply"
        for _ in $(seq 50); do
            /usr/bin/python3 -W ignore "$here/../support/listen/extents.py" dump "$work/weston.dump" >/dev/null 2>&1
            grep -q '^Trabadillo 1.0|' "$work/weston.dump" 2>/dev/null && break
            sleep 0.2
        done
        grep -q '^Trabadillo 1.0|' "$work/weston.dump" || fail "on weston alone (WAYLAND_DISPLAY=$name) no main window after the splash"
        kill $game; wait $game 2>/dev/null || true
        rm -f "$work/weston.dump"
        echo "on weston alone, WAYLAND_DISPLAY=$name: came up, past the splash: ok"
    done
    kill $launcher $bus $weston; wait $launcher $bus $weston 2>/dev/null || true
    unset DBUS_SESSION_BUS_ADDRESS
else
    echo "on weston alone: not tried (no weston, Qt Wayland or accessibility bus)"
fi

coproc bare { exec python3 "$here/../support/hostile_display.py" bare "$runtime/bare"; }
read -r -t 10 _ <&"${bare[0]}" || fail "the bare compositor did not start"
refused "a compositor that offers no windows" \
    "the Wayland display named by WAYLAND_DISPLAY offers no windows to draw in" -u DISPLAY WAYLAND_DISPLAY=bare
kill "$bare_PID"; wait "$bare_PID" 2>/dev/null || true
if [ "$(id -u)" -eq 0 ] && id nobody >/dev/null 2>&1; then
    python3 -c 'import socket, sys, time
s = socket.socket(socket.AF_UNIX); s.bind(sys.argv[1]); s.listen(8); time.sleep(60)' "$runtime/theirs" &
    for _ in $(seq 50); do [ -S "$runtime/theirs" ] && break; sleep 0.1; done
    chown nobody "$runtime/theirs"
    refused "another user's Wayland socket" "$nowhere" -u DISPLAY WAYLAND_DISPLAY=theirs
fi
