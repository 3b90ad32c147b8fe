# Sourced by the checks that listen to the game as a blind player hears it: a private desktop
# (X server, session bus, accessibility bus, openbox) with the screen reader Orca on it, what
# Orca says going into a file, and keys sent as a player presses them.

here_listen=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here_listen/../private_x.sh"

# Whether this machine has what listening needs.
can_listen() {
    local tool
    for tool in /usr/bin/orca /usr/libexec/at-spi-bus-launcher dbus-daemon openbox xdotool xprop; do
        [ -x "$tool" ] || command -v "$tool" >/dev/null 2>&1 || { echo "missing: $tool"; return 1; }
    done
}

# Starts an X server (WIDTHxHEIGHT as $2, 1280x1024 unless told), a session bus and the
# accessibility bus on it, with every file in the folder $1: programs started after it are read
# through Qt's bridge as a screen reader reads them. Every process started here carries LISTEN_ID in its environment, so that
# stop_listening ends them all and nothing else.
start_accessibility_bus() {
    local folder=$1
    export LISTEN_ID=$folder HOME=$folder/home XDG_RUNTIME_DIR=$folder/run
    export XDG_CONFIG_HOME=$HOME/.config XDG_DATA_HOME=$HOME/.local/share XDG_CACHE_HOME=$HOME/.cache
    mkdir -p "$XDG_RUNTIME_DIR" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME"
    chmod 700 "$XDG_RUNTIME_DIR"
    unset WAYLAND_DISPLAY AT_SPI_BUS_ADDRESS SESSION_MANAGER XAUTHORITY DBUS_SESSION_BUS_PID NO_AT_BRIDGE
    export LANG=C.UTF-8 LC_ALL=C.UTF-8
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 GDK_BACKEND=x11
    start_private_x "${2:-1280x1024}" || return 1
    # The bus stays this shell's child, not a daemon of its own: a test ended by its timeout,
    # which runs no trap, still takes it and what it started (dconf) with it.
    dbus-daemon --session --address="unix:path=$XDG_RUNTIME_DIR/bus" --nofork --print-address=3 \
        3>"$folder/bus.address" >/dev/null 2>&1 &
    wait_until 10 test -s "$folder/bus.address" || { echo "the session bus did not start" >&2; return 1; }
    DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$folder/bus.address")
    export DBUS_SESSION_BUS_ADDRESS
    /usr/libexec/at-spi-bus-launcher --launch-immediately >"$folder/atspi.log" 2>&1 &
    wait_until 30 root_has AT_SPI_BUS unix: || { echo "the accessibility bus did not start" >&2; return 1; }
}

# Starts the desktop and Orca, with every file in the folder $1; `$spoken` is the file of
# what Orca says, `$braille` of what it shows on a braille display.
start_listening() {
    local folder=$1
    start_accessibility_bus "$folder" || return 1
    openbox --sm-disable >"$folder/openbox.log" 2>&1 &
    wait_until 30 root_has _NET_SUPPORTING_WM_CHECK '# 0x' || { echo "openbox did not start" >&2; return 1; }
    spoken=$folder/spoken.txt braille=$folder/braille.txt
    : >"$spoken"
    : >"$spoken.times"
    : >"$braille"
    BRAILLE_FILE=$braille /usr/bin/python3 "$here_listen/orca_speech.py" "$spoken" "$folder/orca.ready" -u "$folder/orca" \
        >"$folder/orca.log" 2>&1 &
    orca=$!
    wait_until 60 test -e "$folder/orca.ready" || { echo "Orca did not start" >&2; tail "$folder/orca.log" >&2; return 1; }
    heard=0
}

stop_listening() {
    local pids
    pids=$(grep -lzxF -- "LISTEN_ID=$LISTEN_ID" /proc/[0-9]*/environ 2>/dev/null | cut -d/ -f3 | grep -vx "$$" || true)
    [ -n "$pids" ] && kill $pids 2>/dev/null
    [ -n "${private_x:-}" ] && kill "$private_x" 2>/dev/null
    return 0
}

root_has() { xprop -root "$1" 2>/dev/null | grep -q "$2"; }

# wait_until SECONDS COMMAND...: true as soon as COMMAND is.
wait_until() {
    local tenths=$(($1 * 10))
    shift
    for _ in $(seq "$tenths"); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}

# Presses keys as xdotool names them ("Tab", "ctrl+Left", "alt"), holding a modifier, alone
# or with a key, as long as a hand does: Orca drops presses shorter than about 50 ms.
press() {
    local key
    for key in "$@"; do
        case $key in
        *+*) xdotool keydown "${key%+*}" sleep 0.08 key "${key##*+}" sleep 0.04 keyup "${key%+*}" ;;
        alt | ctrl | shift | super) xdotool keydown "$key" sleep 0.1 keyup "$key" ;;
        *) xdotool key "$key" ;;
        esac
    done
}

# Whether the braille display has shown TEXT ($1), on a line or as a flash message, within
# SECONDS ($2, ten unless told), since its record had FROM ($3, 0 unless told) lines.
shown_in_braille() {
    local text=$1 seconds=${2:-10} from=${3:-0}
    wait_until "$seconds" eval 'tail -n +"$((from + 1))" "$braille" | grep -q -F -- "$text"'
}
# How many lines the braille display's record has now, for shown_in_braille's FROM.
braille_lines() { wc -l <"$braille"; }

# What Orca has said since it was last heard saying what a check waited for.
said_lately() { tail -n +"$((heard + 1))" "$spoken"; }

# Waits up to SECONDS ($2) until Orca has said TEXT ($1), within one utterance, since the last
# time it was heard; then what follows is new. False, with what it said instead, when it never
# does.
hear() {
    local text=$1 seconds=${2:-30} line
    for _ in $(seq $((seconds * 10))); do
        line=$(said_lately | grep -n -F -- "$text" | head -n 1 | cut -d: -f1)
        if [ -n "$line" ]; then
            heard=$((heard + line))
            return 0
        fi
        sleep 0.1
    done
    echo "Orca did not say \"$text\"; it said:" >&2
    said_lately | sed 's/^/    /' >&2
    return 1
}
