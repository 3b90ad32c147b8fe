#!/usr/bin/env bash
# Builds the Debian source and binary packages the way Debian does (dpkg-buildpackage, from an
# upstream tarball and a copy of the sources without what .gitignore names as generated, so no
# git is needed), holds them to lintian, installs the game with apt, starts it through its
# launcher's command on a private X server, purges it again, checking that nothing stays
# behind, and runs its autopkgtest.
# usage: check_debian_package.sh SOURCE_DIR       (needs root for apt, as CI has; without it,
# or with the game installed already, it ends after lintian and reports itself skipped)
set -euo pipefail
source_dir=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# The upstream tarball is the tree without debian/; the source package is made from it and the
# tree, and the binary package from the source, as Debian builds it.
version=$(dpkg-parsechangelog -l "$source_dir/debian/changelog" -S Version)
upstream=${version%-*}
tree=$work/trabadillo-$upstream
mkdir "$tree"
sed -e '/^#/d' -e '/^$/d' -e 's|/$||' -e 's|^/||' -e 's|^|./|' "$source_dir/.gitignore" >"$work/generated"
tar -C "$source_dir" --anchored --exclude=./.git --exclude-from="$work/generated" -cf - . | tar -C "$tree" -xf -
tar -C "$work" --exclude="trabadillo-$upstream/debian" -czf "$work/trabadillo_$upstream.orig.tar.gz" "trabadillo-$upstream"
# As many jobs as the suite gives each of its tests, not the machine's every processor.
(cd "$tree" && DEB_BUILD_OPTIONS="${DEB_BUILD_OPTIONS:+$DEB_BUILD_OPTIONS }parallel=4" dpkg-buildpackage -us -uc >"$work/build.log" 2>&1) || { tail -n 40 "$work/build.log" >&2; fail "dpkg-buildpackage"; }
deb=$(ls "$work"/trabadillo_*_*.deb)
[ -f "$work/trabadillo_$version.dsc" ] || fail "no source package"
grep -q "tests passed" "$work/build.log" || fail "the package build ran no tests"
echo "built $(basename "$deb") and trabadillo_$version.dsc, the tests run in the build"

# Everything lintian knows, pedantic and experimental tags included, on the source and the
# binary package: no error, no warning, no override that serves nothing. One tag is borne:
# a lintian older than the package's Standards-Version (Debian 12's knows Policy up to 4.6.2)
# calls it newer than current; the archive checks uploads with unstable's, which knows it.
lintian -EvIL +pedantic --fail-on none "$work"/trabadillo_*.changes >"$work/lintian.log" 2>&1 || true
tags=$(grep -E "^[EW]: |unused-override|package-contains-documentation-outside-usr-share-doc" "$work/lintian.log" \
       | grep -vE "^W: trabadillo source: newer-standards-version " || true)
[ -z "$tags" ] || fail "lintian: $tags"
echo "lintian -EvIL +pedantic: no error, no warning"

# What cannot be checked here is reported as skipped (77), never as passed.
[ "$(id -u)" -eq 0 ] || { echo "SKIP: not root: installing and purging not tried"; exit 77; }
# One package check at a time on this machine installs and purges (another clone's suite may
# be at it), and apt waits for a dpkg lock that someone else holds instead of failing.
exec {machine_lock}>/run/lock/trabadillo-package-check
flock -w 600 "$machine_lock" || fail "another package check held the machine for ten minutes"
apt=(env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=300 -y -qq)
if dpkg-query -W -f='${Status}' trabadillo 2>/dev/null | grep -q "install ok installed"; then
    echo "SKIP: trabadillo is installed on this machine already: installing and purging not tried"
    exit 77
fi
trap 'kill $(jobs -p) 2>/dev/null || true; "${apt[@]}" purge trabadillo >/dev/null 2>&1 || true; rm -rf "$work"' EXIT
"${apt[@]}" install "$deb" >/dev/null || fail "apt install"
files=$(dpkg -L trabadillo)

# The help page is data in /usr/share/games; beside the program a relative link leads to it.
page=/usr/share/games/trabadillo/Instrucciones.htm
link=/usr/lib/games/trabadillo/Instrucciones.htm
[ -f "$page" ] && ! [ -L "$page" ] || fail "no help page in /usr/share/games/trabadillo"
[ -L "$link" ] && [[ $(readlink "$link") != /* ]] && [ "$(readlink -f "$link")" = "$page" ] \
    || fail "$link is not a relative link to $page"
for manual in /usr/share/man/man6/trabadillo.6.gz /usr/share/man/es/man6/trabadillo.6.gz; do
    [ -f "$manual" ] || fail "no $manual"
done
dpkg-query -W -f='${Recommends}' trabadillo | grep -q fonts-dejavu-core || fail "fonts-dejavu-core is not recommended"
echo "help page, its link, the manual pages and the recommendations: ok"

# The launcher's command, as a desktop menu runs it: players' PATH has /usr/games, root's not.
export PATH=$PATH:/usr/games
command=$(sed -n 's/^Exec=//p' /usr/share/applications/org.example.trabadillo.desktop)
[ "$(command -v "$command")" = /usr/games/trabadillo ] || fail "the launcher runs '$command', not /usr/games/trabadillo"
source "$here/../support/private_x.sh"
start_private_x
opened=$(help_page_opened_by "$command" "$work")
[ "$opened" = "file:///usr/lib/games/trabadillo/Instrucciones.htm" ] || fail "help page: got '$opened'"
echo "installed with apt, started through its launcher: ok"

"${apt[@]}" purge trabadillo >/dev/null || fail "apt purge"
! dpkg-query -W trabadillo >/dev/null 2>&1 || fail "dpkg still knows trabadillo after the purge"
for f in $files; do
    [ "$f" = /. ] && continue
    if [ -e "$f" ] && ! [ -d "$f" ]; then fail "$f is left after the purge"; fi
done
for d in /usr/lib/games/trabadillo /usr/share/games/trabadillo /usr/share/doc/trabadillo; do [ ! -e "$d" ] || fail "$d is left after the purge"; done
echo "purged, nothing left: ok"

# Debian's own test of the installed package, on this machine.
autopkgtest "$deb" "$tree" -- null >"$work/autopkgtest.log" 2>&1 || { tail -n 30 "$work/autopkgtest.log" >&2; fail "autopkgtest"; }
"${apt[@]}" purge trabadillo >/dev/null || fail "apt purge after autopkgtest"
echo "autopkgtest: passed"
