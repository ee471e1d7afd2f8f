#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Atelier Vistaplan
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds the program alone (not the tests nor the
# benchmarks: scripts/test.sh builds those), and starts Vistaplan.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
# The tree is configured as scripts/test.sh configures it (warnings are errors):
# another flag would make test.sh compile the program again.
scripts/build.sh --target vistaplan -DVISTAPLAN_WERROR=ON
exec "${VISTAPLAN_BUILD_DIR:-build}/src/vistaplan" "$@"
