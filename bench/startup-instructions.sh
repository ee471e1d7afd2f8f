#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vistaplan developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up in instructions, which do not depend on the machine's load: the start-up
# probe (bench/vistaplan_startup) against the minimal window (bench/minimal_window),
# each counted whole by callgrind, in French and in English, at a first start (no
# settings file) and for a returning user (the starter set, three names remembered).
#   bench/startup-instructions.sh   after scripts/build.sh; needs valgrind
set -euo pipefail
cd "$(dirname "$0")/.."
build=${VISTAPLAN_BUILD_DIR:-build}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen
{
    cat data/vistaplan-examples.ini
    printf '[vistaplan]\nTelescope=%s\nCapteur=%s\nObjet=%s\n' \
        "$(sed -n 's/^\[T_\(.*\)\]\r\{0,1\}$/\1/p' data/vistaplan-examples.ini | head -1)" \
        "$(sed -n 's/^\[C_\(.*\)\]\r\{0,1\}$/\1/p' data/vistaplan-examples.ini | head -1)" \
        "$(sed -n 's/^\[O_\(.*\)\]\r\{0,1\}$/\1/p' data/vistaplan-examples.ini | head -1)"
} >"$work/returning.ini"

# count LANG program [argument]: the instructions of the whole process.
count() {
    local lang=$1
    shift
    { LANG=$lang LC_ALL=$lang valgrind --tool=callgrind --callgrind-out-file="$work/out" \
        "$@" >/dev/null; } 2>/dev/null
    sed -n 's/^summary: //p' "$work/out"
}
minimal=$(count C.UTF-8 "$build/bench/minimal_window")
echo "minimal window: $minimal instructions"
for lang in fr_FR.UTF-8 en_US.UTF-8; do
    first=$(count "$lang" "$build/bench/vistaplan_startup")
    cp "$work/returning.ini" "$work/settings.ini"
    returning=$(count "$lang" "$build/bench/vistaplan_startup" "$work/settings.ini")
    LC_ALL=C awk -v l="$lang" -v f="$first" -v r="$returning" -v m="$minimal" 'BEGIN {
        printf "%s: first start %d (%.2f x), returning user %d (%.2f x)\n", l, f, f / m, r, r / m
    }'
done
