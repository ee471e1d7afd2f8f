#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Atelier Vistaplan
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the real Windows program under wine in Xvfb, waits for its window, closes it
# as a user does (Alt+F4) and checks that it ended cleanly and stored its selections
# at close, in the settings file its kind of copy uses:
#   start-under-wine.sh <program folder> [screenshot.png]
#     a copy of the folder, the portable form: the file beside vistaplan.exe;
#   start-under-wine.sh --installer <setup.exe>
#     installed by the installer (silently) into Program Files\Vistaplan: the file in
#     %APPDATA%\Vistaplan, none beside the program; then uninstalled, which leaves the
#     user's settings.
# With a screenshot path, the window is photographed (ImageMagick) once it is up.
# Needs wine64, xvfb, xauth, xdotool; run by scripts/test-windows.sh (ctest).
set -euo pipefail
mode=portable
if [ "${1:-}" = --installer ]; then
    mode=installer
    shift
fi
source=$(realpath -m "$1")
shot=${2:+$(realpath -m "$2")}
if [ ! -e "$source" ]; then
    echo "start-under-wine: no $source (scripts/build-windows.sh makes it)"
    exit 77
fi
if [ "${START_INNER:-}" != 1 ]; then
    args=("$source")
    [ "$mode" = installer ] && args=(--installer "$source")
    exec env START_INNER=1 xvfb-run -a -s "-screen 0 1024x768x24" "$0" "${args[@]}" ${shot:+"$shot"}
fi
wine=/usr/lib/wine/wine64
# A prefix of its own for each kind, made anew, whose wine server starts here, with the
# display (the tests' server runs without one).
export WINEPREFIX=${WINEPREFIX:-$HOME/.wine}-$mode WINEDEBUG=${WINEDEBUG:--all}
rm -rf "$WINEPREFIX"
work=$(mktemp -d)
trap 'rm -rf "$work"; /usr/lib/wine/wineserver64 -k 2>/dev/null || true; rm -rf "$WINEPREFIX"' EXIT
fail() {
    echo "start-under-wine: $*"
    exit 1
}

# A returning user: a preset and the last selections, so no first-start question.
returning_user() {
    mkdir -p "$(dirname "$1")"
    printf '[T_Newton 200]\r\nDiametre=200\r\n[vistaplan]\r\nTelescope=Newton 200\r\n' >"$1"
}

# Runs the program in folder until its window shows, then closes it.
start_and_close() {
    (cd "$1" && exec "$wine" vistaplan.exe -platform windows) &
    local program=$! window=""
    for _ in $(seq 1 240); do
        window=$(xdotool search --onlyvisible --name '^Vistaplan$' 2>/dev/null | head -1 || true)
        [ -n "$window" ] && break
        kill -0 "$program" 2>/dev/null || fail "the program ended before showing its window"
        sleep 0.5
    done
    if [ -z "$window" ]; then
        kill "$program"
        fail "no window within two minutes"
    fi
    echo "start-under-wine: window $window shown: $(xdotool getwindowgeometry "$window" | tail -1)"
    sleep 2 # the window painted
    if [ -n "$shot" ]; then
        eval "$(xdotool getwindowgeometry --shell "$window")"
        import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$shot"
    fi
    xdotool windowfocus --sync "$window"
    xdotool key alt+F4
    for _ in $(seq 1 60); do
        kill -0 "$program" 2>/dev/null || break
        sleep 0.5
    done
    if kill -0 "$program" 2>/dev/null; then
        kill "$program"
        fail "still running 30 s after Alt+F4"
    fi
    local status=0
    wait "$program" || status=$?
    [ "$status" -eq 0 ] || fail "ended with status $status"
}

stored_at_close() {
    grep -q '^Capteur=' "$1" && grep -q '^Telescope=Newton 200' "$1" ||
        fail "the selections were not stored at close in $1: $(cat "$1" 2>/dev/null)"
}

"$wine" cmd /c exit >/dev/null 2>&1
if [ "$mode" = portable ]; then
    (cd "$source" && cp -r vistaplan.exe qt.conf ./*.dll platforms styles translations data "$work/")
    returning_user "$work/vistaplan.ini"
    start_and_close "$work"
    stored_at_close "$work/vistaplan.ini"
    echo "start-under-wine: closed cleanly, selections stored beside the program"
    exit 0
fi

"$wine" "$source" /S || fail "the installer failed"
installed="$WINEPREFIX/drive_c/Program Files/Vistaplan"
[ -f "$installed/vistaplan.exe" ] && [ -f "$installed/uninstall.exe" ] ||
    fail "nothing installed in Program Files\\Vistaplan"
find "$WINEPREFIX/drive_c" -path '*Start Menu/Programs/Vistaplan.lnk' | grep -q . ||
    fail "no Start-menu entry"
settings="$WINEPREFIX/drive_c/users/$(id -un)/AppData/Roaming/Vistaplan/vistaplan.ini"
returning_user "$settings"
start_and_close "$installed"
stored_at_close "$settings"
[ ! -e "$installed/vistaplan.ini" ] || fail "a settings file was written beside the installed program"
# The uninstaller runs from a copy of itself in the temporary folder, and returns at
# once: its work is waited for.
"$wine" "$installed/uninstall.exe" /S || fail "the uninstaller failed"
for _ in $(seq 1 60); do
    [ -e "$installed/vistaplan.exe" ] || break
    sleep 0.5
done
[ ! -e "$installed/vistaplan.exe" ] || fail "the uninstaller left the program"
[ -f "$settings" ] || fail "the uninstaller took the user's settings"
echo "start-under-wine: installed, used from %APPDATA%\\Vistaplan, uninstalled"
