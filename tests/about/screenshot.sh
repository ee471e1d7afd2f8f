#!/usr/bin/env bash
# Manual tool: photographs the About window of the real program under Xvfb.
#   tests/about/screenshot.sh <build>/src/vistaplan docs/about.png
# The program starts with a French locale, F1 opens the About window, and the
# picture is cut to the main window (569 x 385, centred on an 800 x 600 screen).
set -euo pipefail
program=$(realpath "$1")
out=$(realpath -m "$2")
if [ -z "${DISPLAY:-}" ] || [ "${SCREENSHOT_INNER:-}" != 1 ]; then
    exec env SCREENSHOT_INNER=1 LANG=fr_FR.UTF-8 LC_ALL=fr_FR.UTF-8 \
        xvfb-run -a -s "-screen 0 800x600x24" "$0" "$program" "$out"
fi
"$program" &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT
sleep 2
win=$(xdotool search --name '^Vistaplan$' | head -1)
xdotool windowfocus --sync "$win" 2>/dev/null || true
xdotool key --window "$win" F1
sleep 1.5
shot=$(mktemp --suffix=.png)
import -window root "$shot"
convert "$shot" -crop 569x385+115+107 +repage "$out"
rm -f "$shot"
