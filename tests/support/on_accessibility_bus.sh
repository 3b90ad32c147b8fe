#!/usr/bin/env bash
# Runs a test program on an X server of its own with the accessibility bus up, as a screen
# reader's desktop has it: Qt's bridge to it is active, as when a reader listens. The X screen
# is wide enough for two screens side by side (xrandr --setmonitor). Skipped (77) where the bus
# is not installed.
# usage: on_accessibility_bus.sh PROGRAM [ARGUMENTS...]
set -uo pipefail
source "$(dirname "$0")/listen/listen.sh"
for tool in /usr/libexec/at-spi-bus-launcher dbus-daemon xprop; do
    [ -x "$tool" ] || command -v "$tool" >/dev/null 2>&1 || { echo "SKIP: no $tool"; exit 77; }
done
work=$(mktemp -d)
trap 'stop_listening; rm -rf "$work"' EXIT
start_accessibility_bus "$work" 2560x1024 || exit 1
export QT_QPA_PLATFORM=xcb
"$@"
