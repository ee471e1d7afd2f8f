#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Atelier Vistaplan
# SPDX-License-Identifier: GPL-3.0-or-later
# Manual tool, run as root: photographs the About window of the installed program,
# so that the picture shows the path /usr/bin/vistaplan and no build folder.
#   tests/about/screenshot.sh [<picture>]          (default docs/about.png)
# 1. Builds the program in build/ (or $VISTAPLAN_BUILD_DIR), the program alone as
#    scripts/run.sh does, and the Debian package from that tree.
# 2. Installs it with apt-get; refuses when vistaplan is installed already or when
#    the package would bring other packages with it (scripts/deps.sh installs them).
# 3. Starts /usr/bin/vistaplan under Xvfb (800 x 600) with a French locale, as the
#    user nobody with a fresh home folder, so that the program leaves no settings
#    file anywhere; F1 opens the About window, and the picture is the screen cut to
#    the main window.
# 4. Removes the package, checks that none of its files remains and that the
#    machine's list of installed packages is the one it found.
# Tools it lacks (xvfb, xauth, xdotool, imagemagick) are installed and stay.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
out=$(realpath -m "${1:-$root/docs/about.png}")
cd "$root"
build=${VISTAPLAN_BUILD_DIR:-build}
program=/usr/bin/vistaplan

step() { echo "== $*"; }
fail() { echo "FAIL: $*" >&2; exit 1; }
installed_packages() { dpkg-query -W -f='${db:Status-Abbrev} ${Package} ${Version}\n' | sort; }
[ "$(id -u)" -eq 0 ] || fail "run as root: it installs and removes a package"
if dpkg-query -W -f='${Status}' vistaplan 2>/dev/null | grep -q 'install ok installed'; then
    fail "vistaplan is installed already; remove it first"
fi

step "tools"
scripts/deps.sh
for p in xvfb xauth xdotool imagemagick; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' ||
        DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "$p"
done

step "package"
VISTAPLAN_BUILD_DIR=$build scripts/build.sh --target vistaplan
work=$(mktemp -d)
installed=''
cleanup() {
    [ -n "$installed" ] && apt-get remove -y -qq vistaplan >/dev/null 2>&1
    rm -rf "$work"
}
trap cleanup EXIT
chmod 755 "$work" # apt's download user reads the package from here
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work" >/dev/null
deb=$(ls "$work"/vistaplan_*.deb)
echo "$deb"
# apt-get would install missing dependencies too, and leave them after the removal.
brings=$(apt-get install -s "$deb" | sed -n 's/^Inst \([^ ]*\).*/\1/p' | grep -vx vistaplan || true)
[ -z "$brings" ] || fail "the package would also install: $brings"
installed_packages >"$work/before"

step "install"
DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$deb" >/dev/null
installed=1
dpkg -L vistaplan | while read -r f; do [ -d "$f" ] || echo "$f"; done >"$work/files"
grep -qx "$program" "$work/files" || fail "the package holds no $program"

step "photograph"
home="$work/home"
mkdir "$home"
chown nobody: "$home"
# The photographer, run by nobody under Xvfb: the main window, then F1, then the
# About window; the screen is cut to the main window, which the About window sits on.
photograph() {
    "$1" &
    app=$!
    trap 'kill $app 2>/dev/null || true' EXIT
    local main about
    main=$(timeout 20 xdotool search --sync --onlyvisible --name '^Vistaplan$' | head -1)
    [ -n "$main" ] || { echo "no Vistaplan window" >&2; return 1; }
    xdotool windowfocus --sync "$main"
    xdotool key --window "$main" F1
    about=$(timeout 20 xdotool search --sync --onlyvisible --name '^A Propos$' | head -1)
    [ -n "$about" ] || { echo "no About window" >&2; return 1; }
    sleep 1 # its first paint
    eval "$(xdotool getwindowgeometry --shell "$main")" # X, Y, WIDTH, HEIGHT
    import -window root "$2.screen.png"
    convert "$2.screen.png" -crop "${WIDTH}x$HEIGHT+$X+$Y" +repage "$2"
}
runuser -u nobody -- env -i HOME="$home" TMPDIR="$home" PATH=/usr/bin:/bin \
    LANG=fr_FR.UTF-8 LC_ALL=fr_FR.UTF-8 \
    xvfb-run -a -s "-screen 0 800x600x24" \
    bash -c "$(declare -f photograph); photograph \"\$@\"" photograph "$program" "$home/about.png"
cp "$home/about.png" "$out"
echo "$out"

step "remove"
DEBIAN_FRONTEND=noninteractive apt-get remove -y -qq vistaplan >/dev/null
installed=''
while read -r f; do [ ! -e "$f" ] || fail "$f remains after removal"; done <"$work/files"
installed_packages | diff -u "$work/before" - || fail "the installed packages changed"
echo "PASS: photographed $program's About window into $out; the package is removed"
