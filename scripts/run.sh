#!/usr/bin/env bash
# Installs what is missing, builds, and starts Vistaplan.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
scripts/build.sh
exec "${VISTAPLAN_BUILD_DIR:-build}/src/vistaplan" "$@"
