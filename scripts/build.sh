#!/usr/bin/env bash
# Configures and builds the tree in build/ (or $VISTAPLAN_BUILD_DIR); extra arguments go to cmake.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${VISTAPLAN_BUILD_DIR:-build}
cmake -S . -B "$dir" -G Ninja "$@" >/dev/null
cmake --build "$dir"
