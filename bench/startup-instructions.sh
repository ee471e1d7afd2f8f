#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vistaplan developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up in instructions, which do not depend on the machine's load: the start-up
# probe (bench/vistaplan_startup) against the minimal window (bench/minimal_window),
# each counted whole by callgrind, in French and in English, at a first start (no
# settings file) and for a returning user (the starter set as the program adds it under
# that locale, three names remembered),
# with the peak resident memory of each (run natively: the largest resident set of the
# whole process, as the system counts it for /usr/bin/time). Then a returning user with
# 100 000 presets against one with 10 (bench/make_settings; each file closed once by
# the program first, so that it holds the selections as the program leaves them).
#   bench/startup-instructions.sh   after scripts/build.sh; needs valgrind and python3
set -euo pipefail
cd "$(dirname "$0")/.."
build=${VISTAPLAN_BUILD_DIR:-build}
probe=$build/bench/vistaplan_startup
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
# Under English the starter set is added with the decimal point, as the program adds it.
sed -E 's/^([^=;[]+=[+-]?[0-9]+),([0-9]+)(\r?)$/\1.\2\3/' "$work/returning.ini" \
    >"$work/returning-en_US.UTF-8.ini"
cp "$work/returning.ini" "$work/returning-fr_FR.UTF-8.ini"

# count LANG program [settings file]: the instructions of the whole process, on a copy
# of the settings file (a close may write it).
count() {
    local lang=$1 program=$2
    shift 2
    [ $# -eq 0 ] || cp "$1" "$work/settings.ini"
    { LANG=$lang LC_ALL=$lang valgrind --tool=callgrind --callgrind-out-file="$work/out" \
        "$program" ${1:+"$work/settings.ini"} >/dev/null; } 2>/dev/null
    sed -n 's/^summary: //p' "$work/out"
}
# peak LANG program [settings file]: the peak resident memory in KiB, likewise, the
# median of five runs.
peak() {
    local lang=$1 program=$2
    shift 2
    for _ in 1 2 3 4 5; do
        [ $# -eq 0 ] || cp "$1" "$work/settings.ini"
        env LANG="$lang" LC_ALL="$lang" python3 -c 'import resource, subprocess, sys
subprocess.run(sys.argv[1:], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
print(resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss)' "$program" ${1:+"$work/settings.ini"} \
            2>/dev/null
    done | sort -n | sed -n 3p
}
ratio() { LC_ALL=C awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f x", a / b }'; }

minimal=$(count C.UTF-8 "$build/bench/minimal_window")
minimalPeak=$(peak C.UTF-8 "$build/bench/minimal_window")
echo "minimal window: $minimal instructions, $minimalPeak KiB at the peak"
for lang in fr_FR.UTF-8 en_US.UTF-8; do
    first=$(count "$lang" "$probe")
    firstPeak=$(peak "$lang" "$probe")
    returning=$(count "$lang" "$probe" "$work/returning-$lang.ini")
    returningPeak=$(peak "$lang" "$probe" "$work/returning-$lang.ini")
    echo "$lang: first start $first ($(ratio "$first" "$minimal")), $firstPeak KiB" \
        "($(ratio "$firstPeak" "$minimalPeak"));" \
        "returning user $returning ($(ratio "$returning" "$minimal")), $returningPeak KiB" \
        "($(ratio "$returningPeak" "$minimalPeak"))"
done

for presets in 10 100000; do
    "$build/bench/make_settings" "$presets" "$work/$presets.ini"
    LANG=fr_FR.UTF-8 LC_ALL=fr_FR.UTF-8 "$probe" "$work/$presets.ini" >/dev/null 2>&1
done
for lang in fr_FR.UTF-8 en_US.UTF-8; do
    small=$(count "$lang" "$probe" "$work/10.ini")
    smallPeak=$(peak "$lang" "$probe" "$work/10.ini")
    large=$(count "$lang" "$probe" "$work/100000.ini")
    largePeak=$(peak "$lang" "$probe" "$work/100000.ini")
    echo "$lang: 10 presets $small, $smallPeak KiB; 100 000 presets $large" \
        "($(ratio "$large" "$small")), $largePeak KiB ($(ratio "$largePeak" "$smallPeak"))"
done
