#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2027 Atelier Vistaplan
# SPDX-License-Identifier: GPL-3.0-or-later
# Screenshots of the night's large window under Xvfb, from Saint-Véran tonight: an
# observing list's objects on one chart (M31 first) with the present time and the
# readout under the pointer, the year strip with its months and the best nights
# (nuit-window.png); "-en" in English.
#   scripts/night-screenshots.sh BUILD_DIR OUT [fr|en]
# (BUILD_DIR holds src/vistaplan and share/vistaplan/ with the data files.)
set -euo pipefail
build=$(realpath "$1")
out=$(realpath -m "$2")
language=${3:-fr}
if [ -z "${DISPLAY:-}" ] || [ "${SCREENSHOT_INNER:-}" != 1 ]; then
    if [ "$language" = en ]; then locale=en_US.UTF-8; else locale=fr_FR.UTF-8; fi
    exec env SCREENSHOT_INNER=1 LANGUAGE="$language" LANG="$locale" LC_ALL="$locale" \
        xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$build" "$out" "$language"
fi
mkdir -p "$out"
tmp=$(mktemp -d)
pid=
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$tmp"' EXIT
mkdir -p "$tmp/bin" "$tmp/share"
cp "$build/src/vistaplan" "$tmp/bin/vistaplan"
ln -s "$build/share/vistaplan" "$tmp/share/vistaplan"
if [ "$language" = en ]; then d=.; else d=,; fi
cat >"$tmp/bin/vistaplan.ini" <<INI
[O_M31]
Visuel=1
Dimension=10669${d}8
Mode=1
Objet=2500000
AscensionDroite=00h42m44s
Declinaison=+41°16′09″
PetitAxe=4179${d}6
AnglePosition=35
Catalogue=M 31 · NGC 224 · Andromeda Galaxy
[S_Saint-Véran]
Latitude=44°42′N
Longitude=6°52′E
Elevation=2930
FuseauHoraire=Europe/Paris
HauteurMin=30
Horizon=0/5; 90/12; 180/8; 270/20
[L_Automne]
Objets=M 31 · NGC 224 · Andromeda Galaxy|00h42m44s|+41°16′09″;M 33 · NGC 598 · Triangulum Galaxy|01h33m51s|+30°39′37″;C 20 · NGC 7000 · North America Nebula|20h59m17s|+44°31′44″;M 45 · Pleiades|03h47m24s|+24°07′00″
[vistaplan]
Objet=M31
Site=Saint-Véran
Liste=Automne
INI
"$tmp/bin/vistaplan" &
pid=$!
sleep 3
win=$(xdotool search --name '^Vistaplan$' | head -1)
xdotool windowfocus --sync "$win" 2>/dev/null || true
xdotool windowmove "$win" 0 0
sleep 1
xdotool key --window "$win" ctrl+Tab ctrl+Tab ctrl+Tab
sleep 2
# The list "Objet :" (its third item is the observing list).
xdotool mousemove 234 146 click 1
sleep 1
xdotool key Down Down Return
sleep 2
# The chart, at the page's right, opens large on a double click.
xdotool mousemove 430 120 click --repeat 2 --delay 80 1
sleep 2
night=$(xdotool search --name '^(Nuit|Night)$' | head -1)
xdotool windowmove "$night" 0 0
sleep 1
xdotool mousemove 420 220
sleep 2
suffix=; [ "$language" = en ] && suffix=-en
import -window root "$tmp/screen.png"
convert "$tmp/screen.png" -crop "760x560+0+0" +repage "$out/nuit-window$suffix.png"
kill "$pid"
wait "$pid" 2>/dev/null || true
pid=
