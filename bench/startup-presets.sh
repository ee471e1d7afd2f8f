#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Atelier Vistaplan
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up with 10 000 presets against start-up with 10, in one run: the two probes
# (bench/vistaplan_startup on files written by bench/make_settings) start in turn, so
# that a busy machine slows both alike. Prints the median of each and the median of
# the pair ratios, to the window ready (the time the probe prints) and for the whole
# process. Usage: bench/startup-presets.sh [pairs] (30 by default), after
# scripts/build.sh; the probes run in the caller's locale (LANG).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${VISTAPLAN_BUILD_DIR:-build}
pairs=${1:-30}
probe=$build/bench/vistaplan_startup
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$build/bench/make_settings" 10 "$work/10.ini"
"$build/bench/make_settings" 10000 "$work/10000.ini"
export QT_QPA_PLATFORM=offscreen

now() { echo "${EPOCHREALTIME/,/.}"; }
# When the probe's window was ready, from what it prints.
ready() { sed -n 's/^Ready: //p'; }
for _ in 1 2 3; do
    "$probe" "$work/10.ini" >/dev/null 2>&1
    "$probe" "$work/10000.ini" >/dev/null 2>&1
done
for ((i = 0; i < pairs; i++)); do
    t0=$(now)
    "$probe" "$work/10.ini" >"$work/small.out" 2>/dev/null
    t1=$(now)
    "$probe" "$work/10000.ini" >"$work/large.out" 2>/dev/null
    t2=$(now)
    echo "$t0 $(ready <"$work/small.out") $t1 $(ready <"$work/large.out") $t2"
done | LC_ALL=C awk '
    function median(a, n,   i, j, t) {
        for (i = 2; i <= n; i++)
            for (j = i; j > 1 && a[j - 1] > a[j]; j--) { t = a[j]; a[j] = a[j - 1]; a[j - 1] = t }
        return n % 2 ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2
    }
    {
        n++
        small[n] = ($2 - $1) * 1000; large[n] = ($4 - $3) * 1000; ratio[n] = large[n] / small[n]
        smallAll[n] = ($3 - $1) * 1000; largeAll[n] = ($5 - $3) * 1000
        ratioAll[n] = largeAll[n] / smallAll[n]
    }
    END {
        print "to the window ready (the first activation recalculated):"
        printf "  10 presets:     %.1f ms (median of %d)\n", median(small, n), n
        printf "  10 000 presets: %.1f ms (median of %d)\n", median(large, n), n
        printf "  ratio:          %.2f (median of the pair ratios)\n", median(ratio, n)
        print "the whole process, the closing (the selections stored) and the exit included:"
        printf "  10 presets:     %.1f ms\n", median(smallAll, n)
        printf "  10 000 presets: %.1f ms\n", median(largeAll, n)
        printf "  ratio:          %.2f\n", median(ratioAll, n)
    }'
