#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Atelier Vistaplan
# SPDX-License-Identifier: GPL-3.0-or-later
# Configures and builds the tree in build/ (or $VISTAPLAN_BUILD_DIR).
#   scripts/build.sh [--target <name>]... [cmake arguments]
# With no --target it builds everything: the program, the tests and the benchmarks.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${VISTAPLAN_BUILD_DIR:-build}
targets=()
while [ "${1:-}" = --target ]; do
    targets+=(--target "$2")
    shift 2
done
cmake -S . -B "$dir" -G Ninja "$@" >/dev/null
cmake --build "$dir" "${targets[@]}"
