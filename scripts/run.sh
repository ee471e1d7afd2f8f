#!/usr/bin/env bash
# Installs what is missing, builds the program alone (not the tests nor the
# benchmarks: scripts/test.sh builds those), and starts Vistaplan.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
scripts/build.sh --target vistaplan
exec "${VISTAPLAN_BUILD_DIR:-build}/src/vistaplan" "$@"
