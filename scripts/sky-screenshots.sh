#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Atelier Vistaplan
# SPDX-License-Identifier: GPL-3.0-or-later
# Screenshots of the sky on the page Cadrage, under Xvfb: M31 framed on the stars, and
# the large window with a turned mosaic. Usage: scripts/sky-screenshots.sh BUILD_DIR OUT
# (BUILD_DIR holds src/vistaplan and share/vistaplan/ with the sky's data files).
set -euo pipefail
build=$(realpath "$1")
out=$(realpath -m "$2")
if [ -z "${DISPLAY:-}" ] || [ "${SCREENSHOT_INNER:-}" != 1 ]; then
    exec env SCREENSHOT_INNER=1 LANGUAGE=fr LANG=fr_FR.UTF-8 LC_ALL=fr_FR.UTF-8 \
        xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$build" "$out"
fi
mkdir -p "$out"
tmp=$(mktemp -d)
pid=
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$tmp"' EXIT
mkdir -p "$tmp/bin" "$tmp/share"
cp "$build/src/vistaplan" "$tmp/bin/vistaplan"
ln -s "$build/share/vistaplan" "$tmp/share/vistaplan"

settings() { # <Barlow> <camera angle>
    cat >"$tmp/bin/vistaplan.ini" <<INI
[T_Lunette 80/480]
Diametre=80
Occulaire=25
Rapport=0
Focale=480
Barlow=$1
ChampOculaire=52
[C_Plein format 3,76 µm]
CCDLenghtH=3,76
CCDLenghtV=3,76
CCDNumberH=6248
CCDNumberV=4176
FormatH=6248
FormatV=4176
Binning=1
[O_M31]
Visuel=1
Dimension=10669,8
Mode=1
Objet=2500000
AscensionDroite=00h42m44s
Declinaison=+41°16′09″
PetitAxe=4179,6
AnglePosition=35
Catalogue=M 31 · NGC 224 · Andromeda Galaxy
[vistaplan]
Telescope=Lunette 80/480
Capteur=Plein format 3,76 µm
Objet=M31
Seeing=2,5
AngleCamera=$2
Recouvrement=20
INI
}
start() {
    "$tmp/bin/vistaplan" &
    pid=$!
    sleep 3
    win=$(xdotool search --name '^Vistaplan$' | head -1)
    xdotool windowfocus --sync "$win" 2>/dev/null || true
    geometry=$(xdotool getwindowgeometry "$win")
    x=$(sed -n 's/.*Position: \([0-9]*\),\([0-9]*\).*/\1/p' <<<"$geometry")
    y=$(sed -n 's/.*Position: \([0-9]*\),\([0-9]*\).*/\2/p' <<<"$geometry")
}
stop() {
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    pid=
}

settings 0,8 125
start
xdotool key --window "$win" ctrl+Tab ctrl+Tab
sleep 2
import -window root "$tmp/screen.png"
convert "$tmp/screen.png" -crop "569x385+$x+$y" +repage "$out/cadrage-sky.png"
stop

settings 2 125
start
xdotool key --window "$win" ctrl+Tab ctrl+Tab
sleep 2
# The picture, at the page's right: a click opens the large window.
xdotool mousemove $((x + 470)) $((y + 125)) click 1
sleep 3
large=$(xdotool search --name '^Cadrage$' | head -1)
geometry=$(xdotool getwindowgeometry "$large")
lx=$(sed -n 's/.*Position: \([0-9]*\),\([0-9]*\).*/\1/p' <<<"$geometry")
ly=$(sed -n 's/.*Position: \([0-9]*\),\([0-9]*\).*/\2/p' <<<"$geometry")
size=$(sed -n 's/.*Geometry: \([0-9]*x[0-9]*\).*/\1/p' <<<"$geometry")
xdotool mousemove 1020 760
import -window root "$tmp/screen.png"
convert "$tmp/screen.png" -crop "$size+$lx+$ly" +repage "$out/cadrage-sky-mosaic.png"
stop
