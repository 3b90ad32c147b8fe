#!/usr/bin/env bash
# Installs what building, running and testing the game need, only when something is missing.
set -euo pipefail

packages=(
    cmake g++ make
    qt6-base-dev            # Qt Widgets, Qt Test, moc/rcc, the xcb and offscreen platforms
    qt6-translations-l10n   # Qt's own Spanish texts; only a recommendation of the Qt packages
    libgl-dev               # Qt6Gui's CMake package asks for OpenGL headers
    fonts-dejavu-core       # a sans-serif face for every label and piece
    fonts-liberation2       # Arial's metrics, so the about window's texts fit as drawn
    xdg-utils               # lets the help page and the links reach the browser and mail program
    clang libclang-rt-14-dev  # libFuzzer, for the saved-game reader's fuzzing run
    # checking the installed game and its package
    xvfb xdotool desktop-file-utils appstream dpkg-dev
    # the benchmarks
    libbenchmark-dev libxcb1-dev pkgconf bc
)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
