#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Atelier Vistaplan
# SPDX-License-Identifier: GPL-3.0-or-later
# Manual tool: photographs the preset lists' context menu and the summary of an import
# in the real program under Xvfb, for the README.
#   tests/exchange/exchange-screenshots.sh <build> docs/exchange-menu.png docs/exchange-summary.png
# A copy of the program runs from a scratch prefix (bin/, share/vistaplan/) with a
# settings file of its own beside it; Shift+F10 opens the telescope list's menu, whose
# last entry, "Ajouter les exemples", then imports the starter set.
set -euo pipefail
build=$(realpath "$1")
menu=$(realpath -m "$2")
summary=$(realpath -m "$3")
if [ -z "${DISPLAY:-}" ] || [ "${SCREENSHOT_INNER:-}" != 1 ]; then
    exec env SCREENSHOT_INNER=1 LANG=fr_FR.UTF-8 LC_ALL=fr_FR.UTF-8 \
        xvfb-run -a -s "-screen 0 800x600x24" "$0" "$build" "$menu" "$summary"
fi
prefix=$(mktemp -d)
trap 'kill $pid 2>/dev/null || true; rm -rf "$prefix"' EXIT
mkdir -p "$prefix/bin" "$prefix/share/vistaplan"
cp "$build/src/vistaplan" "$prefix/bin/"
cp "$build/share/vistaplan/vistaplan-examples.ini" "$prefix/share/vistaplan/"
printf '[T_Newton 200]\nDiametre=200\nOcculaire=25\nRapport=0\nFocale=1000\n[T_Celestron C8]\nDiametre=203,2\nRapport=0\nFocale=2032\n[O_Lune]\nVisuel=1\nDimension=1800\nMode=0\nObjet=3476\n[vistaplan]\nTelescope=Newton 200\nCapteur=\nObjet=Lune\n' \
    >"$prefix/bin/vistaplan.ini"
"$prefix/bin/vistaplan" &
pid=$!
sleep 2
win=$(xdotool search --name '^Vistaplan$' | head -1)
xdotool windowfocus --sync "$win" 2>/dev/null || true
# Into the telescope list's text (window at 115,107 on the screen), then Shift+F10.
xdotool mousemove 300 145 click 1
sleep 0.5
xdotool key shift+F10
sleep 1
shot=$(mktemp --suffix=.png)
import -window root "$shot"
/usr/bin/convert "$shot" -crop 569x385+115+107 +repage "$menu"
# The menu's last entry: "Ajouter les exemples". One conflict (the Moon) is answered
# "Garder les deux".
xdotool key Up Return
sleep 1.5
xdotool key alt+g
sleep 1.5
import -window root "$shot"
/usr/bin/convert "$shot" -crop 569x385+115+107 +repage "$summary"
rm -f "$shot"
