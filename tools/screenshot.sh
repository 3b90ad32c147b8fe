#!/usr/bin/env bash
# Makes docs/screenshot.png, the picture at the top of the README: the built game's main window
# in play, with the two destination markers showing, taken on a private X server.
#   tools/screenshot.sh [PROGRAM]   (build/src/trabadillo unless told; build it first)
# Needs Xvfb, xdotool and ImageMagick's import, which tools/setup.sh --pictures installs.
set -euo pipefail
cd "$(dirname "$0")/.."
program=$(readlink -f "${1:-build/src/trabadillo}")
[ -x "$program" ] || { echo "no program at $program: build it first (./test.sh)" >&2; exit 1; }
tools/setup.sh --pictures

work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
source tests/support/private_x.sh
start_private_x
(cd "$work" && XDG_RUNTIME_DIR=$work "$program" >/dev/null 2>&1) &
main=$(past_the_splash) || { echo "the main window did not come up" >&2; exit 1; }
eval "$(xdotool getwindowgeometry --shell "$main")"
board=$((Y + HEIGHT - 270))  # the client area lies below the menu bar
click() { xdotool mousemove $((X + $1)) $((board + $2)) click 1; sleep 0.4; }
click 248 88   # piece 5 slides left
click 248 142  # piece 6 can go up or left: the two markers show
mkdir -p docs
import -window "$main" docs/screenshot.png
echo "docs/screenshot.png: $(identify -format '%wx%h' docs/screenshot.png)"
