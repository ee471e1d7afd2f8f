#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Atelier Vistaplan
# SPDX-License-Identifier: GPL-3.0-or-later
# Fuzzes the settings file's reader and writer and the import of presets, the About
# window's reading of an executable, the number text rules, the sky's catalogue and star
# files, the texts of a site and of a place, and the night's computation (tests/fuzz/):
# builds the targets with clang's libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer into build-fuzz/ (or $VISTAPLAN_FUZZ_BUILD_DIR) and runs
# each for $VISTAPLAN_FUZZ_SECONDS seconds (20 by default), $VISTAPLAN_FUZZ_JOBS of them
# at a time (2 by default), starting from the seeds and the regression inputs in the
# tree. Without clang and its libFuzzer it says so and stops without error
# (scripts/deps.sh fuzz installs them). An input that breaks an invariant fails the run
# and is kept in build-fuzz/artifacts/. Extra arguments go to every fuzzer (for example
# -jobs=2).
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${VISTAPLAN_FUZZ_BUILD_DIR:-build-fuzz}
seconds=${VISTAPLAN_FUZZ_SECONDS:-20}
jobs=${VISTAPLAN_FUZZ_JOBS:-2}
targets=(fuzz_settingsfile fuzz_import fuzz_fileresources fuzz_numbertext fuzz_catalogue
    fuzz_stars fuzz_sitetexts fuzz_night)

if ! command -v clang++ >/dev/null 2>&1; then
    echo "fuzz: no clang++ here: fuzzing skipped"
    exit 0
fi
probe=$(mktemp -d)
trap 'rm -rf "$probe"' EXIT
echo 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char *, unsigned long) { return 0; }' \
    >"$probe/probe.cpp"
if ! clang++ -fsanitize=fuzzer "$probe/probe.cpp" -o "$probe/probe" 2>/dev/null; then
    echo "fuzz: clang++ has no libFuzzer here: fuzzing skipped"
    exit 0
fi

# Only the targets and the libraries they need.
cmake -S . -B "$dir" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DVISTAPLAN_FUZZ=ON \
    -DVISTAPLAN_BUILD_TESTS=OFF -DVISTAPLAN_BUILD_BENCH=OFF >/dev/null
cmake --build "$dir" --target "${targets[@]}"

mkdir -p "$dir/artifacts"
# One target's run; its log and outcome are left in the build folder.
run() {
    local target=$1
    shift
    # What a run finds is kept in the build folder for the next run, not in the tree.
    local found=$dir/corpus/$target
    mkdir -p "$found"
    local inputs=("tests/fuzz/corpus/$target")
    [ -d "tests/fuzz/regressions/$target" ] && inputs+=("tests/fuzz/regressions/$target")
    if "$dir/tests/fuzz/$target" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
        -artifact_prefix="$dir/artifacts/$target-" "$@" "$found" "${inputs[@]}" \
        >"$dir/$target.log" 2>&1; then
        echo held >"$dir/$target.outcome"
    else
        echo failed >"$dir/$target.outcome"
    fi
}

running=0
for target in "${targets[@]}"; do
    if [ "$running" -ge "$jobs" ]; then
        wait -n || true
        running=$((running - 1))
    fi
    run "$target" "$@" &
    running=$((running + 1))
done
wait

status=0
for target in "${targets[@]}"; do
    log=$dir/$target.log
    if [ "$(cat "$dir/$target.outcome")" = held ]; then
        runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
        echo "fuzz: $target: ${runs:-?} inputs in $seconds s, every invariant held"
    else
        status=1
        echo "fuzz: $target FAILED (log: $log, input: $dir/artifacts/)"
        tail -n 40 "$log"
    fi
done
exit $status
