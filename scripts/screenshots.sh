#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Atelier Vistaplan
# SPDX-License-Identifier: GPL-3.0-or-later
# Manual tool: photographs the real program under Xvfb, as docs/ shows it.
#   scripts/screenshots.sh <build>/src/vistaplan docs [fr]
# With fr: a first start in French, <dir>/telescope.png and sensor.png; then an 80/480
# refractor with a 0,8 reducer, a full-frame 3,76 µm camera and M31: the page Cadrage,
# cadrage.png, and its large window, cadrage-window.png. Otherwise, in English: <dir>/telescope-en.png, sensor-en.png and cadrage-en.png (a sensor preset
# "Webcam" loaded), sensor-en-mark.png (a first start: the French start texts "5,6"
# marked, the mark's tooltip shown) and about-en.png. Needs xvfb, xauth, xdotool and
# imagemagick. The program runs from a copy in a temporary folder, with its settings
# file beside it.
set -euo pipefail
program=$(realpath "$1")
out=$(realpath -m "$2")
language=${3:-en}
if [ -z "${DISPLAY:-}" ] || [ "${SCREENSHOT_INNER:-}" != 1 ]; then
    if [ "$language" = fr ]; then
        locale=(LANGUAGE=fr LANG=fr_FR.UTF-8 LC_ALL=fr_FR.UTF-8)
    else
        locale=(LANGUAGE=en LANG=en_US.UTF-8 LC_ALL=en_US.UTF-8)
    fi
    exec env SCREENSHOT_INNER=1 "${locale[@]}" \
        xvfb-run -a -s "-screen 0 800x600x24" "$0" "$program" "$out" "$language"
fi
mkdir -p "$out"
tmp=$(mktemp -d)
pid=
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$tmp"' EXIT
cp "$program" "$tmp/vistaplan"

# The window is 569 x 385, centred on the 800 x 600 screen.
window=569x385+115+107
start() {
    "$tmp/vistaplan" &
    pid=$!
    sleep 2
    win=$(xdotool search --name '^Vistaplan$' | head -1)
    xdotool windowfocus --sync "$win" 2>/dev/null || true
}
stop() {
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    pid=
}
shoot() { # <file> [crop]
    import -window root "$tmp/screen.png"
    convert "$tmp/screen.png" -crop "${2:-$window}" +repage "$out/$1"
}
# A crop one pixel around the window and wider, for a tooltip: the empty screen white.
shootWide() { # <file> <width>
    import -window root "$tmp/screen.png"
    convert "$tmp/screen.png" -crop "$2x387+114+106" +repage \
        -fill white -draw 'color 0,0 floodfill' "$out/$1"
}

if [ "$language" = fr ]; then
    start
    xdotool mousemove 790 590
    shoot telescope.png
    xdotool key --window "$win" ctrl+Tab
    sleep 0.5
    shoot sensor.png
    stop
    cat >"$tmp/vistaplan.ini" <<'INI'
[T_Lunette 80/480]
Diametre=80
Occulaire=25
Rapport=0
Focale=480
Barlow=0,8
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
Dimension=11400
Mode=1
Objet=2500000
[E_Plössl 25 mm]
Occulaire=25
ChampOculaire=52
[E_Grand champ 9 mm]
Occulaire=9
ChampOculaire=82
[vistaplan]
Telescope=Lunette 80/480
Capteur=Plein format 3,76 µm
Objet=M31
Oculaire=Plössl 25 mm
Seeing=2,5
INI
    start
    xdotool key --window "$win" ctrl+Tab ctrl+Tab
    sleep 1
    shoot cadrage.png
    # The picture, at the right of the page, opens the large window.
    xdotool mousemove 585 207 click 1
    sleep 1.5
    large=$(xdotool search --name '^Cadrage$' | head -1)
    eval "$(xdotool getwindowgeometry --shell "$large")"
    shoot cadrage-window.png "${WIDTH}x${HEIGHT}+$X+$Y"
    exit 0
fi

# A first start: the cell sizes hold "5,6", which an English locale does not read.
start
xdotool key --window "$win" ctrl+Tab
sleep 0.5
# The mark sits at the right end of the horizontal cell size (field at 120, 40 on the page).
xdotool mousemove 330 175
sleep 0.3
xdotool mousemove 342 182
sleep 2
shootWide sensor-en-mark.png 630
stop

cat >"$tmp/vistaplan.ini" <<'INI'
[C_Webcam]
CCDLenghtH=5.6
CCDLenghtV=5.6
CCDNumberH=659
CCDNumberV=494
FormatH=640
FormatV=480
[E_Plossl 25 mm]
Occulaire=25
ChampOculaire=52
[vistaplan]
Telescope=
Capteur=Webcam
Objet=
Oculaire=Plossl 25 mm
INI
start
xdotool mousemove 790 590
shoot telescope-en.png
xdotool key --window "$win" ctrl+Tab
sleep 0.5
shoot sensor-en.png
xdotool key --window "$win" ctrl+Tab
sleep 0.5
shoot cadrage-en.png
xdotool key --window "$win" F1
sleep 1.5
shoot about-en.png
