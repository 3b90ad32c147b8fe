#!/usr/bin/env bash
# Installs what building and running the game need, only when something is missing.
#   tools/setup.sh          to build and play
#   tools/setup.sh --tests  to run the tests and the benchmarks as well
#   tools/setup.sh --pictures  to draw the game's pictures and the README's screenshot too
set -euo pipefail

# What building and running the game need.
packages=(
    cmake g++ make
    qt6-base-dev            # Qt Widgets, Qt Test, moc/rcc, the xcb and offscreen platforms
    qt6-translations-l10n   # Qt's own Spanish texts; only a recommendation of the Qt packages
    libgl-dev               # Qt6Gui's CMake package asks for OpenGL headers
    libxcb1-dev pkgconf     # asking an X11 window manager for the window's frame
    libwayland-dev          # asking a Wayland display, before Qt does, whether it can serve
    fonts-dejavu-core       # a sans-serif face for every label and piece
    fonts-liberation2       # Arial's metrics, so the about window's texts fit as drawn
    xdg-utils               # lets the help page and the links reach the browser and mail program
)
# What the tests and the benchmarks add; the pictures need them too (a private X server).
if [ "${1:-}" = "--tests" ] || [ "${1:-}" = "--pictures" ]; then
    packages+=(
        clang libclang-rt-dev     # libFuzzer, for the saved-game reader's fuzzing run (any release)
        # the real program on a private X server, the installed game and its package
        xvfb xdotool x11-utils desktop-file-utils appstream dpkg-dev util-linux man-db
        openbox twm               # window managers that frame the window before and after it shows
        xfwm4 xfconf              # Xfce's, which tells a frameless window the frame of the others
        kwin-x11 breeze           # KDE's, which frames a window only after it shows
        wmctrl                    # asking a window manager to maximise the game
        x11-xserver-utils         # xrandr: a second screen beside the first on the private X server
        weston qt6-wayland        # a Wayland compositor of the tests' own, and Qt's way to it
        orca at-spi2-core dbus-daemon  # the screen reader listening to a game by keys
        # building the Debian package the way Debian does, and its checks
        build-essential debhelper lintian autopkgtest
        # the benchmarks
        libbenchmark-dev bc
    )
fi
# ImageMagick, which draws resources/ and takes the screenshot; the pictures are checked in,
# so building never needs it.
[ "${1:-}" = "--pictures" ] && packages+=(imagemagick)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null; then
        echo "Missing: ${missing[*]}" >&2
        echo "Installing them needs root, and there is no sudo here. Run this, with root's password:" >&2
        echo "    su -c 'apt-get update && apt-get install -y --no-install-recommends ${missing[*]}'" >&2
        exit 1
    fi
    sudo=(sudo)
fi
echo "Installing: ${missing[*]}"
# Another apt at work on this machine is waited for, not taken as a failure.
"${sudo[@]}" apt-get -o DPkg::Lock::Timeout=300 update -qq
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=300 install -y -qq --no-install-recommends "${missing[@]}"
