#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Atelier Vistaplan
# SPDX-License-Identifier: GPL-3.0-or-later
# Brings the texts of src/ (tr(), QCoreApplication::translate(), QT_TRANSLATE_NOOP and
# the window descriptions) into the English translation translations/vistaplan_en.ts,
# or into the translation file given. New texts come in unfinished and stay French in
# the program until translated: give each its <translation> (with Qt Linguist,
# `/usr/lib/qt6/bin/linguist translations/vistaplan_en.ts`, or by hand, dropping
# type="unfinished"), then build. Texts gone from the code leave the file. The file
# keeps no line numbers, so that branches touching the same sources merge cleanly.
set -euo pipefail
ts=$(realpath -m "${1:-translations/vistaplan_en.ts}")
cd "$(dirname "$0")/.."
[ $# -gt 0 ] || scripts/deps.sh
lupdate=$(command -v lupdate6 || echo /usr/lib/qt6/bin/lupdate)
"$lupdate" -silent -locations none -no-obsolete -source-language fr -target-language en \
    src -ts "$ts"
unfinished=$(grep -c 'type="unfinished"' "$ts" || true)
echo "$ts: $unfinished text(s) to translate"
