# Sourced by every check and script that runs the real program: a private X server, waiting
# for a window, and getting past the splash to the main window.

# Starts an X server of its own (Xvfb, WIDTHxHEIGHT as $1, 1024x768 unless told) and points
# DISPLAY at it. Xvfb picks a free display itself and writes its number (-displayfd), so runs
# side by side never share one; this returns once the server answers. `$private_x` is the
# server's process: `kill $private_x` ends this server and no other (the caller's EXIT trap
# ends it with the other jobs).
start_private_x() {
    local number_file number=
    number_file=$(mktemp)
    # -noreset: a server whose last client leaves resets itself, and a client that connects
    # meanwhile is refused; the answer check below is such a last client.
    Xvfb -displayfd 3 -screen 0 "${1:-1024x768}x24" -nolisten tcp -noreset 3>"$number_file" >/dev/null 2>&1 &
    private_x=$!
    for _ in $(seq 100); do
        number=$(grep -x '[0-9][0-9]*' "$number_file" || true)
        [ -n "$number" ] && break
        kill -0 "$private_x" 2>/dev/null || break
        sleep 0.1
    done
    rm -f "$number_file"
    [ -n "$number" ] || { echo "Xvfb did not start" >&2; return 1; }
    export DISPLAY=:$number
    unset QT_QPA_PLATFORM  # the tests run offscreen; the program must show on the X server
    # No session bus: with none named, the bus library would start one of its own for this
    # display (dbus-launch --autolaunch), which outlives the test. A check that needs a bus
    # starts its own after this and names it.
    export DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent/trabadillo-tests-have-no-bus
    for _ in $(seq 50); do
        xdpyinfo >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    echo "Xvfb on $DISPLAY does not answer" >&2
    return 1
}

# Starts the window manager $1 on the private X server and waits until it has made a window
# of its own, the sign that it is managing the screen.
start_window_manager() {
    "$1" >/dev/null 2>&1 &
    for _ in $(seq 50); do
        xwininfo -root -children 2>/dev/null | grep -q '^ *0x' && return
        sleep 0.1
    done
    return 1
}

# Prints "X Y WIDTH HEIGHT" of the outermost window around window $1, borders included: the
# frame a window manager put around it, or the window itself.
outer_frame() {
    local w=$1 parent root
    root=$(xwininfo -root | awk '/Window id:/ {print $4; exit}')
    while parent=$(xwininfo -children -id "$w" | awk '/Parent window id:/ {print $4}') \
          && [ -n "$parent" ] && [ "$parent" != "$root" ]; do
        w=$parent
    done
    xwininfo -id "$w" | awk '/Absolute upper-left X/ {x = $4} /Absolute upper-left Y/ {y = $4}
        /  Width:/ {w = $2} /  Height:/ {h = $2} /Border width/ {b = $3}
        END {print x, y, w + 2 * b, h + 2 * b}'
}

# The first visible window of the game named exactly $1, waiting up to $2 tenths of a second
# for one (ten seconds unless told).
window() {
    local w
    for _ in $(seq "${2:-100}"); do
        for w in $(xdotool search --onlyvisible --classname trabadillo 2>/dev/null || true); do
            [ "$(xdotool getwindowname "$w" 2>/dev/null)" = "$1" ] && { echo "$w"; return; }
        done
        sleep 0.1
    done
}

# Clicks the splash until the main window is up, then prints the main window's id.
past_the_splash() {
    local splash main X Y WIDTH HEIGHT
    splash=$(window 'Trabadillo')
    [ -n "$splash" ] || return 1
    for _ in $(seq 20); do  # a click closes the splash once it is in place and ready for one
        eval "$(xdotool getwindowgeometry --shell "$splash" 2>/dev/null || true)"
        xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT / 2)) click 1
        sleep 0.3
        main=$(window 'Trabadillo 1.0' 3)
        [ -n "$main" ] && { echo "$main"; return; }
    done
    return 1
}

# Starts the game command $1 from a scratch folder under $2 with a stand-in xdg-open that
# records what it is handed (and chatters, as xdg-open does with no browser), gets past the
# splash, chooses "Ayuda" > "Instrucciones" by keys, ends the game and prints the first
# address it handed over (nothing when none came). What the game printed is in $2/game.out,
# the Qt platform the opener was told of (QT_QPA_PLATFORM, or "none") in $2/opener.platform.
help_page_opened_by() {
    local command=$1 work=$2 main game
    mkdir -p "$work/bin" "$work/elsewhere"
    printf '#!/bin/sh\necho "${QT_QPA_PLATFORM-none}" > "%s/opener.platform"\necho "$1" >> "%s/opened"\necho "opener chatter"\necho "opener chatter" >&2\n' \
        "$work" "$work" > "$work/bin/xdg-open"
    chmod +x "$work/bin/xdg-open"
    (cd "$work/elsewhere" && PATH=$work/bin:$PATH XDG_RUNTIME_DIR=$work exec timeout 30 "$command" >"$work/game.out" 2>&1) &
    game=$!
    main=$(past_the_splash) || { kill $game 2>/dev/null; return 0; }
    for _ in $(seq 5); do  # the keys reach the window once it has the focus
        xdotool windowfocus "$main" 2>/dev/null || true
        sleep 0.5
        xdotool key Escape Escape; sleep 0.2
        xdotool key alt; sleep 0.3; xdotool key Right Right Down Return
        for _ in $(seq 20); do [ -s "$work/opened" ] && break 2; sleep 0.1; done
    done
    kill $game 2>/dev/null || true
    head -n 1 "$work/opened" 2>/dev/null || true
}
