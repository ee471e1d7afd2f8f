#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Atelier Vistaplan
# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-builds Vistaplan for 64-bit Windows from Debian's packages alone, and lays out
#   build-windows/vistaplan/                 the program's folder, runnable as it is
#   build-windows/vistaplan-<version>-setup.exe  an installer (Program Files, Start menu)
#   build-windows/vistaplan-<version>-windows.zip  the same folder to run from anywhere
# Qt and ERFA have no MinGW package: their Debian sources (apt-get source) are built
# once with Debian's MinGW-w64 into a cache outside the clone,
# $VISTAPLAN_WINDOWS_CACHE (default ~/.cache/vistaplan-windows), one folder per version
# and set of options; a later run finds them there.
#   scripts/build-windows.sh [--tests] [cmake arguments]
# With --tests the test executables are built too (scripts/test-windows.sh runs them).
# $VISTAPLAN_WINDOWS_BUILD_DIR (default build-windows) is the build folder, and
# $VISTAPLAN_WINDOWS_JOBS the number of compile jobs (the processors, at most 6).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
out=$(realpath -m "${VISTAPLAN_WINDOWS_BUILD_DIR:-build-windows}")
cache=${VISTAPLAN_WINDOWS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/vistaplan-windows}
jobs=${VISTAPLAN_WINDOWS_JOBS:-$(($(nproc) < 6 ? $(nproc) : 6))}
toolchain=$root/packaging/windows/mingw-w64-x86_64.cmake
triplet=x86_64-w64-mingw32
tests=OFF
if [ "${1:-}" = --tests ]; then
    tests=ON
    shift
fi

scripts/deps.sh windows
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
mkdir -p "$cache"

# Source packages need deb-src entries; they are made from the machine's own deb entries
# (same archives, suites and components), in a file of their own.
ensure_source_entries() {
    if apt-cache showsrc qt6-base 2>/dev/null | grep -q '^Package:'; then
        return
    fi
    local entries
    entries=$(mktemp)
    if [ -f /etc/apt/sources.list ]; then
        sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' /etc/apt/sources.list >>"$entries"
    fi
    # One-line entries in sources.list.d, and deb822 stanzas whose Types hold "deb".
    for f in /etc/apt/sources.list.d/*.list; do
        [ -f "$f" ] && sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' "$f" >>"$entries"
    done
    local deb822=()
    for f in /etc/apt/sources.list.d/*.sources; do
        [ -f "$f" ] && [ "$(basename "$f")" != vistaplan-deb-src.sources ] && deb822+=("$f")
    done
    if [ ${#deb822[@]} -gt 0 ]; then
        awk 'BEGIN { RS = ""; ORS = "\n\n" }
             /(^|\n)Types:[^\n]*[[:space:]]deb([[:space:]]|$)/ && !/(^|\n)Enabled:[[:space:]]*no/ {
                 sub(/(^|\n)Types:[^\n]*/, "\nTypes: deb-src"); sub(/^\n/, ""); print }' \
            "${deb822[@]}" >"$entries.sources"
    fi
    if [ -s "$entries" ]; then
        "${sudo[@]}" cp "$entries" /etc/apt/sources.list.d/vistaplan-deb-src.list
    fi
    if [ -s "$entries.sources" ]; then
        "${sudo[@]}" cp "$entries.sources" /etc/apt/sources.list.d/vistaplan-deb-src.sources
    fi
    rm -f "$entries" "$entries.sources"
    "${sudo[@]}" apt-get update -qq
}

# Unpacks a source package into $cache/src/<package>-<version>/ once; prints the folder.
source_of() {
    local package=$1 version folder
    version=$(apt-cache showsrc "$package" | sed -n 's/^Version: //p' | sort -V | tail -1)
    folder=$cache/src/$package-$version
    if [ ! -f "$folder/.unpacked" ]; then
        rm -rf "$folder" "$folder.download"
        mkdir -p "$folder.download"
        (cd "$folder.download" && apt-get source -qq "$package=$version" >/dev/null)
        mv "$(find "$folder.download" -mindepth 1 -maxdepth 1 -type d | head -1)" "$folder"
        rm -rf "$folder.download"
        touch "$folder/.unpacked"
    fi
    echo "$folder"
}

ensure_source_entries
qt_source=$(source_of qt6-base)
erfa_source=$(source_of erfa)

# The Windows Qt: only what the program uses (Core, Gui, Widgets, Concurrent, Test, the
# windows platform and the windowsvista style). The +dfsg source has no wintab, so no
# tablet events; OpenGL stays on, since Qt 6.4's windows platform does not build without.
qt_options=(
    -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
    -DFEATURE_tabletevent=OFF
    -DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_printsupport=OFF -DFEATURE_dbus=OFF
    -DFEATURE_xml=OFF -DFEATURE_vulkan=OFF -DFEATURE_testlib_selfcover=OFF
)
qt_version=$(basename "$qt_source" | sed 's/^qt6-base-//')
compiler=$($triplet-g++-posix -dumpfullversion)
key=$(printf '%s\n' "${qt_options[@]}" "$compiler" "$(sha256sum "$toolchain")" | sha256sum | cut -c1-12)
qt_prefix=$cache/qt-$qt_version-$key
if [ ! -f "$qt_prefix/.built" ]; then
    echo "build-windows: building Qt $qt_version for Windows into $qt_prefix (once)"
    start=$SECONDS
    rm -rf "$qt_prefix" "$cache/build/qt-$key"
    mkdir -p "$cache/build"
    cmake -S "$qt_source" -B "$cache/build/qt-$key" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_INSTALL_PREFIX="$qt_prefix" \
        "${qt_options[@]}" >"$cache/build/qt-$key.configure.log" 2>&1 ||
        { tail -n 40 "$cache/build/qt-$key.configure.log"; exit 1; }
    cmake --build "$cache/build/qt-$key" --parallel "$jobs" >"$cache/build/qt-$key.build.log" 2>&1 ||
        { tail -n 40 "$cache/build/qt-$key.build.log"; exit 1; }
    cmake --install "$cache/build/qt-$key" >/dev/null
    rm -rf "$cache/build/qt-$key"
    touch "$qt_prefix/.built"
    echo "build-windows: Qt built in $((SECONDS - start)) s"
fi
# Qt's own texts in the interface's two languages, from Debian's qt6-translations-l10n
# (the same files on every system), where this Qt looks for them: the tests run
# against it, and the program's folder takes them from there.
qt_texts=(qtbase_fr.qm qtbase_en.qm)
mkdir -p "$qt_prefix/translations"
for qm in "${qt_texts[@]}"; do
    cp -u /usr/share/qt6/translations/$qm "$qt_prefix/translations/"
done

# ERFA: a static library from the sources its Makefile.am lists, and its pkg-config file.
erfa_version=$(basename "$erfa_source" | sed 's/^erfa-//')
erfa_key=$(printf '%s\n' "$compiler" "$erfa_version" | sha256sum | cut -c1-12)
erfa_prefix=$cache/erfa-$erfa_version-$erfa_key
if [ ! -f "$erfa_prefix/.built" ]; then
    echo "build-windows: building ERFA $erfa_version for Windows into $erfa_prefix (once)"
    rm -rf "$erfa_prefix" "$cache/build/erfa-$erfa_key"
    mkdir -p "$erfa_prefix/lib/pkgconfig" "$erfa_prefix/include" "$cache/build/erfa-$erfa_key"
    # What configure would write into config.h: the versions erfaversion.c returns.
    version=$(sed -n 's/^AC_INIT(\[erfa\], *\[\([^]]*\)\].*/\1/p' "$erfa_source/configure.ac")
    sofa=$(sed -n 's/^AC_DEFINE(\[SOFA_VERSION\], *\["\([0-9]*\)"\].*/\1/p' "$erfa_source/configure.ac")
    IFS=. read -r major minor micro <<<"$version"
    printf '#define %s %s\n' PACKAGE_VERSION "\"$version\"" PACKAGE_VERSION_MAJOR "$major" \
        PACKAGE_VERSION_MINOR "$minor" PACKAGE_VERSION_MICRO "$micro" SOFA_VERSION "\"$sofa\"" \
        >"$cache/build/erfa-$erfa_key/config.h"
    sources=$(sed -n '/^liberfa_la_SOURCES/,/[^\\]$/p' "$erfa_source/src/Makefile.am" |
        sed 's/^liberfa_la_SOURCES *=//; s/\\//g' | tr -s ' \n' '\n' | grep '\.c$')
    (cd "$cache/build/erfa-$erfa_key" &&
        printf '%s\n' $sources | sed "s|^|$erfa_source/src/|" |
        xargs -P "$jobs" -n 16 $triplet-gcc-posix -O2 -DHAVE_CONFIG_H -I. -c &&
        $triplet-ar rcs "$erfa_prefix/lib/liberfa.a" ./*.o)
    cp "$erfa_source"/src/{erfa.h,erfam.h,erfaextra.h,erfadatextra.h} "$erfa_prefix/include/"
    sed -e "s|@prefix@|$erfa_prefix|; s|@exec_prefix@|\${prefix}|; s|@libdir@|\${prefix}/lib|" \
        -e "s|@includedir@|\${prefix}/include|; s|@VERSION@|$version|; s|@LIBS@|-lm|" \
        "$erfa_source/erfa.pc.in" >"$erfa_prefix/lib/pkgconfig/erfa.pc"
    rm -rf "$cache/build/erfa-$erfa_key"
    touch "$erfa_prefix/.built"
fi

# Vistaplan itself. Programs the build runs are run through wine; the host's Qt tools
# (moc, uic, rcc, lrelease) do the rest.
export WINEDEBUG=${WINEDEBUG:--all} WINEPREFIX=${WINEPREFIX:-$cache/wine}
tree=$out/build
PKG_CONFIG_LIBDIR=$erfa_prefix/lib/pkgconfig cmake -S . -B "$tree" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_PREFIX_PATH="$qt_prefix;$erfa_prefix" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DCMAKE_CROSSCOMPILING_EMULATOR=/usr/lib/wine/wine64 -DCMAKE_BUILD_TYPE=Release \
    -DVISTAPLAN_WERROR=ON -DVISTAPLAN_BUILD_TESTS=$tests -DVISTAPLAN_BUILD_BENCH=OFF \
    -DVISTAPLAN_WINDOWS_FOLDER="$out" "$@" >/dev/null
cmake --build "$tree" --parallel "$jobs"

# The program's folder: the executable, the DLLs it loads (followed from its imports:
# Qt's and the MinGW runtime's; the system's own are Windows'), Qt's plugins, qt.conf
# telling Qt where they are, Qt's own texts (the program's own are compiled in),
# the starter set and the sky data where Qt's data lookup finds them, and the licences.
runtime_dirs=("$qt_prefix/bin" "/usr/lib/gcc/$triplet/$($triplet-gcc-posix -dumpversion)"
    "/usr/$triplet/lib")
imports_of() {
    $triplet-objdump -p "$1" | sed -n 's/^[[:space:]]*DLL Name: //p'
}
find_runtime() {
    local dir
    for dir in "${runtime_dirs[@]}"; do
        if [ -f "$dir/$1" ]; then
            echo "$dir/$1"
            return
        fi
    done
}
deploy_imports() {
    local dll found
    for dll in $(imports_of "$1"); do
        [ -f "$out/$dll" ] && continue
        found=$(find_runtime "$dll")
        [ -n "$found" ] || continue # a system DLL
        # Debian's MinGW runtime comes with its debugging symbols.
        $triplet-strip --strip-debug -o "$out/$dll" "$found"
        deploy_imports "$out/$dll"
    done
}
items=(vistaplan.exe qt.conf platforms styles translations data licences)
rm -rf "${items[@]/#/$out/}" "$out"/*.dll
cp "$tree/src/vistaplan.exe" "$out/"
mkdir -p "$out/platforms" "$out/styles" "$out/translations" "$out/data/vistaplan" "$out/licences"
cp "$qt_prefix/plugins/platforms/qwindows.dll" "$out/platforms/"
cp "$qt_prefix/plugins/styles/qwindowsvistastyle.dll" "$out/styles/"
for binary in "$out/vistaplan.exe" "$out/platforms/qwindows.dll" "$out/styles/qwindowsvistastyle.dll"; do
    deploy_imports "$binary"
done
for dll in "$out"/*.dll; do
    items+=("$(basename "$dll")")
done
printf '[Paths]\nPrefix = .\nPlugins = .\nTranslations = translations\n' >"$out/qt.conf"
for qm in "${qt_texts[@]}"; do
    cp "$qt_prefix/translations/$qm" "$out/translations/"
done
cp data/vistaplan-examples.ini data/vistaplan-catalogue.tsv data/vistaplan-stars.bin "$out/data/vistaplan/"
cp LICENSE "$out/licences/vistaplan.txt"
cp packaging/copyright "$out/licences/copyright.txt"
cp "$qt_source/debian/copyright" "$out/licences/qt6-base.txt"
cp "$erfa_source/LICENSE" "$out/licences/erfa.txt"
cp /usr/share/doc/mingw-w64-common/copyright "$out/licences/mingw-w64.txt"
cp /usr/share/doc/gcc-mingw-w64-base/copyright "$out/licences/gcc-runtime.txt"

# The zip holds the folder as Vistaplan/; the installer the same files.
version=$(cat "$tree/windows-version.txt")
zip_file=$out/vistaplan-$version-windows.zip
staging=$(mktemp -d)
trap 'rm -rf "$staging"' EXIT
mkdir "$staging/Vistaplan"
cp "$tree/src/vistaplan_resources/icon.ico" "$staging/"
(cd "$out" && cp -r "${items[@]}" "$staging/Vistaplan/")
rm -f "$zip_file"
(cd "$staging" && TZ=UTC zip -q -r -X "$zip_file" Vistaplan)
makensis -V2 -DVERSION="$version" -DSOURCE="$staging/Vistaplan" \
    -DOUTFILE="$out/vistaplan-$version-setup.exe" packaging/windows/vistaplan.nsi
echo "build-windows: $out/vistaplan.exe, $out/vistaplan-$version-setup.exe, $zip_file"
