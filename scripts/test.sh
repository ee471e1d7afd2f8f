#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Atelier Vistaplan
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds everything (the program, the tests, the
# benchmarks; warnings are errors), and runs every test. Extra arguments go to cmake.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
scripts/build.sh -DVISTAPLAN_WERROR=ON "$@"
ctest --test-dir "${VISTAPLAN_BUILD_DIR:-build}" --output-on-failure -j2
