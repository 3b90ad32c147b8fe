#!/usr/bin/env bash
# Builds the Debian package the way Debian does (dpkg-buildpackage, from a copy of the tracked
# sources), holds it to lintian, installs it with apt, starts the game through its launcher's
# command on a private X server, and purges it again, checking that nothing stays behind.
# usage: check_debian_package.sh SOURCE_DIR       (needs root for apt, as CI has)
set -euo pipefail
source_dir=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

mkdir "$work/src"
(cd "$source_dir" && git ls-files -z | xargs -0 tar -cf -) | tar -C "$work/src" -xf -
(cd "$work/src" && dpkg-buildpackage -us -uc -b >"$work/build.log" 2>&1) || { tail -n 40 "$work/build.log" >&2; fail "dpkg-buildpackage"; }
deb=$(ls "$work"/trabadillo_*_*.deb)
echo "built $(basename "$deb")"

# Everything but lintian's experimental tags, pedantic ones included.
tags=$(lintian --pedantic --fail-on none "$deb" "$work"/trabadillo_*.changes 2>/dev/null | grep -v '^X: ' || true)
[ -z "$tags" ] || fail "lintian: $tags"
echo "lintian --pedantic: nothing to report"

if dpkg-query -W -f='${Status}' trabadillo 2>/dev/null | grep -q "install ok installed"; then
    echo "trabadillo is installed on this machine already: installing and purging skipped"
    exit 0
fi
[ "$(id -u)" -eq 0 ] || { echo "not root: installing and purging skipped"; exit 0; }
trap 'kill $(jobs -p) 2>/dev/null || true; apt-get purge -y -qq trabadillo >/dev/null 2>&1 || true; rm -rf "$work"' EXIT
DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$deb" >/dev/null || fail "apt install"
files=$(dpkg -L trabadillo)

# The launcher's command, as a desktop menu runs it: players' PATH has /usr/games, root's not.
export PATH=$PATH:/usr/games
command=$(sed -n 's/^Exec=//p' /usr/share/applications/org.example.trabadillo.desktop)
[ "$(command -v "$command")" = /usr/games/trabadillo ] || fail "the launcher runs '$command', not /usr/games/trabadillo"
source "$here/../support/private_x.sh"
start_private_x
opened=$(help_page_opened_by "$command" "$work")
[ "$opened" = "file:///usr/lib/games/trabadillo/Instrucciones.htm" ] || fail "help page: got '$opened'"
echo "installed with apt, started through its launcher: ok"

DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq trabadillo >/dev/null || fail "apt purge"
! dpkg-query -W trabadillo >/dev/null 2>&1 || fail "dpkg still knows trabadillo after the purge"
for f in $files; do
    [ "$f" = /. ] && continue
    if [ -e "$f" ] && ! [ -d "$f" ]; then fail "$f is left after the purge"; fi
done
for d in /usr/lib/games/trabadillo /usr/share/doc/trabadillo; do [ ! -e "$d" ] || fail "$d is left after the purge"; done
echo "purged, nothing left: ok"
