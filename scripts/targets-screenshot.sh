#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Atelier Vistaplan
# SPDX-License-Identifier: GPL-3.0-or-later
# Screenshots of the page Nuit under Xvfb, M31 from a named site: the page alone
# (nuit.png), and with tonight's targets' window above it (nuit-targets.png); "-en" in
# English. Usage: scripts/targets-screenshot.sh BUILD_DIR
# OUT [fr|en] (BUILD_DIR holds src/vistaplan and share/vistaplan/ with the catalogue).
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
[T_Newton 200/1000]
Diametre=200
Occulaire=25
Rapport=0
Focale=1000
Barlow=1
ChampOculaire=52
[C_APS-C 3${d}76 µm]
CCDLenghtH=3${d}76
CCDLenghtV=3${d}76
CCDNumberH=6248
CCDNumberV=4176
FormatH=6248
FormatV=4176
Binning=1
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
[vistaplan]
Telescope=Newton 200/1000
Capteur=APS-C 3${d}76 µm
Objet=M31
Site=Saint-Véran
Seeing=2${d}5
INI
"$tmp/bin/vistaplan" &
pid=$!
sleep 3
win=$(xdotool search --name '^Vistaplan$' | head -1)
xdotool windowfocus --sync "$win" 2>/dev/null || true
xdotool windowmove "$win" 0 480
sleep 1
# The fourth page, then its button "Cibles de la nuit…" (at the page's left, under the
# date) opens the targets' window.
xdotool key --window "$win" ctrl+Tab ctrl+Tab ctrl+Tab
sleep 2
suffix=; [ "$language" = en ] && suffix=-en
xdotool mousemove 1270 1010
sleep 1
import -window root "$tmp/screen.png"
convert "$tmp/screen.png" -crop "569x385+0+480" +repage "$out/nuit$suffix.png"
xdotool mousemove 240 $((480 + 210)) click 1
sleep 4
targets=$(xdotool search --name '^(Cibles de la nuit|Tonight.s targets)$' | head -1)
xdotool windowmove "$targets" 0 0
xdotool mousemove 1270 1010
sleep 2
import -window root "$tmp/screen.png"
convert "$tmp/screen.png" -crop "1000x870+0+0" +repage "$out/nuit-targets$suffix.png"
kill "$pid"
wait "$pid" 2>/dev/null || true
pid=
