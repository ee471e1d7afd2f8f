#!/usr/bin/env bash
# Manual tool: photographs the page "Cadrage" and its large window under Xvfb.
#   tests/mainwindow/screenshot.sh <build>/src/vistaplan docs
# The program runs from a fresh folder with a French locale and a settings file that
# names an 80/480 refractor with a 0,8 reducer, a full-frame 3,76 µm camera and M31;
# the third tab is clicked, then the picture.
set -euo pipefail
program=$(realpath "$1")
out=$(realpath -m "$2")
if [ -z "${DISPLAY:-}" ] || [ "${SCREENSHOT_INNER:-}" != 1 ]; then
    exec env SCREENSHOT_INNER=1 LANG=fr_FR.UTF-8 LC_ALL=fr_FR.UTF-8 \
        xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$program" "$out"
fi
dir=$(mktemp -d)
trap 'kill $pid 2>/dev/null || true; rm -rf "$dir"' EXIT
cp "$program" "$dir/vistaplan"
cat >"$dir/vistaplan.ini" <<'INI'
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
[vistaplan]
Telescope=Lunette 80/480
Capteur=Plein format 3,76 µm
Objet=M31
Seeing=2,5
INI
"$dir/vistaplan" &
pid=$!
sleep 2
win=$(xdotool search --name '^Vistaplan$' | head -1)
xdotool windowfocus --sync "$win" 2>/dev/null || true
eval "$(xdotool getwindowgeometry --shell "$win")"
# The third tab, then the picture at the right of the page.
xdotool mousemove $((X + 170)) $((Y + 10)) click 1
sleep 1
shot=$(mktemp --suffix=.png)
import -window root "$shot"
convert "$shot" -crop "569x385+$X+$Y" +repage "$out/cadrage.png"
xdotool mousemove $((X + 470)) $((Y + 100)) click 1
sleep 1.5
large=$(xdotool search --name '^Cadrage$' | head -1)
eval "$(xdotool getwindowgeometry --shell "$large")"
import -window root "$shot"
convert "$shot" -crop "${WIDTH}x${HEIGHT}+$X+$Y" +repage "$out/cadrage-window.png"
rm -f "$shot"
