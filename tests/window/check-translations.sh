#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Atelier Vistaplan
# SPDX-License-Identifier: GPL-3.0-or-later
# Every text of src/ that the user can see has its English translation: the committed
# translation file is what scripts/update-translations.sh makes of the sources, and
# none of its texts is left unfinished.
#   check-translations.sh <source dir>
set -euo pipefail
source=$1
if [ ! -x /usr/lib/qt6/bin/lupdate ] && ! command -v lupdate6 >/dev/null; then
    echo "SKIP: lupdate is not installed (qt6-l10n-tools)"
    exit 77
fi
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
ts=translations/vistaplan_en.ts
cp "$source/$ts" "$tmp/vistaplan_en.ts"
"$source/scripts/update-translations.sh" "$tmp/vistaplan_en.ts" >/dev/null
if ! diff -u "$source/$ts" "$tmp/vistaplan_en.ts"; then
    echo "FAIL: $ts is not up to date with src/: run scripts/update-translations.sh" >&2
    exit 1
fi
if grep -q 'type="unfinished"' "$tmp/vistaplan_en.ts"; then
    grep -B1 'type="unfinished"' "$tmp/vistaplan_en.ts" | grep '<source>' >&2
    echo "FAIL: the texts above have no English translation yet in $ts" >&2
    exit 1
fi
echo "$ts: every text of src/ translated"
