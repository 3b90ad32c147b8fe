# Sourced by the checks that run the real program: a private X server, waiting for a window,
# and getting past the splash to the main window.

# Starts Xvfb on the first free display from 160 and points DISPLAY at it; the caller's EXIT
# trap ends it with the other jobs.
start_private_x() {
    local n
    for n in $(seq 160 199); do [ -e /tmp/.X11-unix/X$n ] || break; done
    Xvfb :$n -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
    export DISPLAY=:$n
    unset QT_QPA_PLATFORM  # the tests run offscreen; the program must show on the X server
    for _ in $(seq 50); do [ -e /tmp/.X11-unix/X$n ] && break; sleep 0.1; done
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
