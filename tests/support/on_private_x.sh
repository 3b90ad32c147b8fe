#!/usr/bin/env bash
# Runs a test program on an X server of its own, through Qt's X11 platform.
# usage: on_private_x.sh PROGRAM [ARGUMENTS...]
set -euo pipefail
source "$(dirname "$0")/private_x.sh"
trap 'kill ${private_x:-} 2>/dev/null || true' EXIT
start_private_x 1280x1024
export QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
"$@"
