#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Atelier Vistaplan
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages that building, running and testing need, when missing.
# "scripts/deps.sh fuzz" adds clang and its libFuzzer, for scripts/fuzz.sh;
# "scripts/deps.sh windows" adds the cross compiler, wine and the installer's tools,
# for scripts/build-windows.sh and scripts/test-windows.sh.
set -euo pipefail

packages=(
    cmake ninja-build g++ pkg-config clang-format
    qt6-base-dev qt6-base-dev-tools libgl-dev libxkbcommon-dev
    qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
    libbenchmark-dev liberfa-dev
    fonts-liberation
    dpkg-dev file appstream desktop-file-utils lintian reuse
)
if [ "${1:-}" = fuzz ]; then
    packages+=(clang libclang-rt-dev)
elif [ "${1:-}" = windows ]; then
    packages+=(
        g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 wine64 nsis zip
        xvfb xauth imagemagick xdotool dpkg-dev
    )
fi

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
