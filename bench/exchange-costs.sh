#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vistaplan developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The cost of one import or export of many presets, as processor time and as the
# instructions callgrind counts (which do not depend on the machine's load): an import
# of N new presets into a settings file of N, an import of N presets under the names
# the file holds with other values ("Remplacer" for all), an export of N.
#   bench/exchange-costs.sh [count]...   (10000 and 100000 by default)
# after scripts/build.sh (or with VISTAPLAN_BUILD_DIR); needs valgrind.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${VISTAPLAN_BUILD_DIR:-build}
probe=$build/bench/exchange_probe
counts=("$@")
[ ${#counts[@]} -gt 0 ] || counts=(10000 100000)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for operation in import-new import-replace export; do
    for count in "${counts[@]}"; do
        time=$("$probe" "$operation" "$count" "$work" | sed -n 's/.*: \(.*\) s of processor time/\1/p')
        valgrind --tool=callgrind --callgrind-out-file="$work/callgrind.out" \
            --collect-atstart=no --toggle-collect='measuredOperation*' \
            "$probe" "$operation" "$count" "$work" >/dev/null 2>&1
        instructions=$(sed -n 's/^summary: //p' "$work/callgrind.out")
        LC_ALL=C printf '%-15s %7d presets: %6.3f s of processor time, %7.3f G instructions\n' \
            "$operation" "$count" "$time" "$(echo "$instructions / 1000000000" | bc -l)"
    done
done
