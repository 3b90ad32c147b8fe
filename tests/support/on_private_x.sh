#!/usr/bin/env bash
# Runs a test program on an X server of its own, through Qt's X11 platform.
# usage: on_private_x.sh PROGRAM [ARGUMENTS...]
set -euo pipefail
source "$(dirname "$0")/private_x.sh"
runtime=''
trap 'kill ${private_x:-} 2>/dev/null || true; [ -z "$runtime" ] || rm -rf "$runtime"' EXIT
start_private_x 1280x1024
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then runtime=$(mktemp -d); export XDG_RUNTIME_DIR=$runtime; fi
export QT_QPA_PLATFORM=xcb
"$@"
