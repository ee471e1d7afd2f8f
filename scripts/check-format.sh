#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Atelier Vistaplan
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a tracked C++ source differs from what clang-format makes of it.
set -euo pipefail
cd "$(dirname "$0")/.."
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run -Werror
echo "clang-format: every tracked source is formatted"
