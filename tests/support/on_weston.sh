#!/usr/bin/env bash
# Runs a test program on a Wayland compositor of its own (weston, headless), through Qt's
# Wayland platform. Skipped (77) where weston or Qt's Wayland platform is not installed.
# usage: on_weston.sh PROGRAM [ARGUMENTS...]
set -euo pipefail
command -v weston >/dev/null || { echo "SKIP: no weston"; exit 77; }
compgen -G "/usr/lib/*/qt6/plugins/platforms/libqwayland*" >/dev/null \
    || { echo "SKIP: no Qt Wayland platform (qt6-wayland)"; exit 77; }
runtime=$(mktemp -d)
chmod 700 "$runtime"
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$runtime"' EXIT
export XDG_RUNTIME_DIR=$runtime
weston --backend=headless-backend.so --socket=wayland-test --idle-time=0 --no-config >"$runtime/weston.log" 2>&1 &
for _ in $(seq 100); do [ -S "$runtime/wayland-test" ] && break; sleep 0.1; done
[ -S "$runtime/wayland-test" ] || { echo "weston did not start:" >&2; cat "$runtime/weston.log" >&2; exit 1; }
export WAYLAND_DISPLAY=wayland-test QT_QPA_PLATFORM=wayland
unset DISPLAY
"$@"
