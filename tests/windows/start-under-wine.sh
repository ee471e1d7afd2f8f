#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Atelier Vistaplan
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the real Windows program under wine in Xvfb, from a copy of its folder (the
# portable form, which keeps its settings beside itself), waits for its window, closes
# it as a user does (Alt+F4) and checks that it ended cleanly and stored its
# selections at close.
#   start-under-wine.sh <program folder> [screenshot.png]
# With a screenshot path, the screen is photographed (ImageMagick) once the window is
# up. Needs wine64, xvfb, xauth, xdotool; run by scripts/test-windows.sh (ctest).
set -euo pipefail
folder=$(realpath "$1")
if [ ! -f "$folder/vistaplan.exe" ]; then
    echo "start-under-wine: no vistaplan.exe in $folder (scripts/build-windows.sh lays it out)"
    exit 77
fi
shot=${2:+$(realpath -m "$2")}
if [ "${START_INNER:-}" != 1 ]; then
    exec env START_INNER=1 xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$folder" ${shot:+"$shot"}
fi
wine=/usr/lib/wine/wine64
# A prefix of its own, whose wine server starts here, with the display: the tests'
# server runs without one.
export WINEPREFIX=${WINEPREFIX:-$HOME/.wine}-start WINEDEBUG=${WINEDEBUG:--all}
copy=$(mktemp -d)
trap 'rm -rf "$copy"; /usr/lib/wine/wineserver64 -k 2>/dev/null || true' EXIT
(cd "$folder" && cp -r vistaplan.exe qt.conf ./*.dll platforms styles translations data "$copy/")
# A returning user: a preset and the last selections, so no first-start question.
printf '[T_Newton 200]\r\nDiametre=200\r\n[vistaplan]\r\nTelescope=Newton 200\r\n' \
    >"$copy/vistaplan.ini"

(cd "$copy" && exec "$wine" vistaplan.exe -platform windows) &
program=$!
window=""
for _ in $(seq 1 240); do
    window=$(xdotool search --onlyvisible --name '^Vistaplan$' 2>/dev/null | head -1 || true)
    [ -n "$window" ] && break
    if ! kill -0 "$program" 2>/dev/null; then
        echo "start-under-wine: the program ended before showing its window"
        exit 1
    fi
    sleep 0.5
done
if [ -z "$window" ]; then
    echo "start-under-wine: no window within two minutes"
    kill "$program"
    exit 1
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
    echo "start-under-wine: still running 30 s after Alt+F4"
    kill "$program"
    exit 1
fi
status=0
wait "$program" || status=$?
if [ "$status" -ne 0 ]; then
    echo "start-under-wine: ended with status $status"
    exit 1
fi
if ! grep -q '^Capteur=' "$copy/vistaplan.ini" || ! grep -q '^Telescope=Newton 200' "$copy/vistaplan.ini"; then
    echo "start-under-wine: the selections were not stored at close:"
    cat "$copy/vistaplan.ini"
    exit 1
fi
echo "start-under-wine: closed cleanly, selections stored beside the program"
