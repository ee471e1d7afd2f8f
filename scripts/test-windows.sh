#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Atelier Vistaplan
# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-builds the program and its tests for Windows (scripts/build-windows.sh --tests)
# and runs every test under wine64: the QTest executables (on the offscreen platform
# where no window is needed), and a start of the real vistaplan.exe in Xvfb that shows
# its window and ends cleanly when it is closed. The test runner's summary comes last.
# The temporary folder of wine's user is a small file system of its own for the run
# (when this user may mount one), on which the tests can fill a disk.
# Extra arguments go to ctest (for example -R tst_settings).
set -euo pipefail
cd "$(dirname "$0")/.."
# Its own lines (Qt being built, what was made) stay; the compiler's progress goes.
scripts/build-windows.sh --tests | { grep -v '^\[[0-9]*/[0-9]*\] ' || true; }
out=$(realpath -m "${VISTAPLAN_WINDOWS_BUILD_DIR:-build-windows}")
cache=${VISTAPLAN_WINDOWS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/vistaplan-windows}
# A wine prefix of the tests' own, whose settings (below) are not the program's.
export WINEDEBUG=${WINEDEBUG:--all} WINEPREFIX=${VISTAPLAN_WINDOWS_TEST_PREFIX:-$cache/wine-tests}
export WINEARCH=win64
wine=/usr/lib/wine/wine64

# One wine server for the whole run, ended with it; the prefix made on first use.
/usr/lib/wine/wineserver64 -p || true # already running
temporaries=""
cleanup() {
    [ -n "$temporaries" ] && umount "$temporaries" 2>/dev/null
    /usr/lib/wine/wineserver64 -k 2>/dev/null || true
}
trap cleanup EXIT
"$wine" cmd /c exit >/dev/null 2>&1
# Wine passes no QT_ variable of the host to Windows programs: the offscreen platform
# of the tests goes into the prefix's environment instead (the real program is
# started below with -platform windows).
"$wine" reg add 'HKCU\Environment' /v QT_QPA_PLATFORM /d offscreen /f >/dev/null 2>&1
# On Windows the offscreen platform reads its fonts from one folder (QT_QPA_FONTDIR),
# not from the system's: it gets the fonts the Linux tests see, Debian's Liberation
# and DejaVu faces.
fonts=$WINEPREFIX/test-fonts
mkdir -p "$fonts"
find /usr/share/fonts/truetype/liberation /usr/share/fonts/truetype/dejavu -name '*.ttf' \
    -exec ln -sf {} "$fonts/" \;
"$wine" reg add 'HKCU\Environment' /v QT_QPA_FONTDIR /d "Z:${fonts//\//\\}" /f >/dev/null 2>&1
user_folder=$WINEPREFIX/drive_c/users/$(id -un)
if [ "$(id -u)" -eq 0 ] && mkdir -p "$user_folder/Temp" &&
    mount -t tmpfs -o size=128m vistaplan-tests "$user_folder/Temp" 2>/dev/null; then
    temporaries=$user_folder/Temp
fi

# The DLLs the tests load are found where they were built.
qt_bin=$(sed -n 's/^Qt6_DIR:PATH=\(.*\)\/lib\/cmake\/Qt6$/\1\/bin/p' "$out/build/CMakeCache.txt")
runtime="$qt_bin;/usr/lib/gcc/x86_64-w64-mingw32/$(x86_64-w64-mingw32-gcc-posix -dumpversion);/usr/x86_64-w64-mingw32/lib"
export WINEPATH="$runtime;${WINEPATH:-}"
export VISTAPLAN_WINDOWS_FOLDER=$out
ctest --test-dir "$out/build" --output-on-failure -j"${VISTAPLAN_WINDOWS_TEST_JOBS:-4}" "$@"
