#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Atelier Vistaplan
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package from an already built tree and checks what it holds.
#   check-package.sh <build dir> <source dir> <version> <web host>
set -euo pipefail
build=$1 source=$2 version=$3 host=$4

missing=()
have() { command -v "$1" >/dev/null || { missing+=("$1 ($2)"); return 1; }; }
fail() { echo "FAIL: $*" >&2; exit 1; }
# The Depends line needs dpkg-shlibdeps; without it there is no package worth checking.
if ! have dpkg-shlibdeps dpkg-dev || ! have cpack cmake; then
    echo "SKIP: missing ${missing[*]}"
    exit 77
fi

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$tmp/out" >"$tmp/cpack.log" 2>&1 ||
    { cat "$tmp/cpack.log"; fail "cpack"; }
arch=$(dpkg --print-architecture)
deb="$tmp/out/vistaplan_${version}_${arch}.deb"
[ -f "$deb" ] || fail "no package $deb"

# Metadata: the libraries' packages come from dpkg-shlibdeps (with versions), the
# font by hand.
info=$(dpkg-deb --info "$deb")
field() { sed -n "s/^ $1: //p" <<<"$info"; }
[ "$(field Package)" = vistaplan ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version)"
[ "$(field Architecture)" = "$arch" ] || fail "Architecture: $(field Architecture)"
[ "$(field Section)" = science ] || fail "Section: $(field Section)"
[ -n "$(field Maintainer)" ] || fail "no Maintainer"
depends=$(field Depends)
for need in 'libc6 (>= ' 'libqt6core6 (>= ' 'libqt6gui6 (>= ' 'libqt6widgets6 (>= ' \
    'libstdc++6 (>= ' fonts-liberation; do
    [[ "$depends" == *"$need"* ]] || fail "Depends lacks '$need': $depends"
done

# Contents: exactly these files, owned by root, executable only where meant.
dpkg-deb --contents "$deb" | awk '$1 !~ /^d/ { print $1, $2, $6 }' | sort >"$tmp/files"
{
    echo "-rwxr-xr-x root/root ./usr/bin/vistaplan"
    for f in applications/org.example.vistaplan.desktop doc/vistaplan/changelog.gz \
        doc/vistaplan/copyright icons/hicolor/scalable/apps/vistaplan.svg \
        man/man1/vistaplan.1.gz man/fr/man1/vistaplan.1.gz \
        metainfo/org.example.vistaplan.metainfo.xml vistaplan/vistaplan-examples.ini \
        vistaplan/vistaplan-catalogue.tsv vistaplan/vistaplan-stars.bin; do
        echo "-rw-r--r-- root/root ./usr/share/$f"
    done
    for size in 32 48 64 128 256; do
        echo "-rw-r--r-- root/root ./usr/share/icons/hicolor/${size}x${size}/apps/vistaplan.png"
    done
} | sort >"$tmp/expected"
diff -u "$tmp/expected" "$tmp/files" || fail "package contents differ"

root="$tmp/root"
dpkg-deb -x "$deb" "$root"
share="$root/usr/share"
# The About window reads the version and the icon from the executable's own sections:
# stripping must keep them.
objcopy --dump-section .vistaplan.icon="$tmp/icon.png" "$root/usr/bin/vistaplan" "$tmp/copy" ||
    fail "the installed executable lost its icon section"
cmp "$tmp/icon.png" "$source/src/art/vistaplan-32.png" || fail "embedded icon differs"
objcopy --dump-section .vistaplan.version="$tmp/version.bin" "$root/usr/bin/vistaplan" "$tmp/copy" ||
    fail "the installed executable lost its version section"

if have file file; then
    for size in 32 48 64 128 256; do
        file -b "$share/icons/hicolor/${size}x${size}/apps/vistaplan.png" |
            grep -q "^PNG image data, $size x $size," || fail "icon ${size}x$size is not that size"
    done
    file -b "$share/icons/hicolor/scalable/apps/vistaplan.svg" | grep -q SVG || fail "icon not SVG"
fi

desktop="$share/applications/org.example.vistaplan.desktop"
grep -qx 'Exec=vistaplan' "$desktop" || fail "desktop entry does not start vistaplan"
grep -qx 'Icon=vistaplan' "$desktop" || fail "desktop entry names another icon"
# One main category (two would show the entry twice in some menus) and Astronomy.
grep -qx 'Categories=Science;Astronomy;' "$desktop" || fail "desktop categories"
# Any message is fatal, not only errors: the tool exits 0 on warnings and hints,
# and names a second main category only in a hint.
if have desktop-file-validate desktop-file-utils; then
    report=$(desktop-file-validate "$desktop" 2>&1) && [ -z "$report" ] ||
        { echo "$report"; fail "desktop-file-validate"; }
fi

metainfo="$share/metainfo/org.example.vistaplan.metainfo.xml"
grep -q '<launchable type="desktop-id">org.example.vistaplan.desktop</launchable>' "$metainfo" ||
    fail "metainfo does not launch the desktop entry"
grep -q "<release version=\"$version\"" "$metainfo" || fail "metainfo lacks release $version"
# Every screenshot of docs/ is shown, at the project's own web address.
for shot in telescope sensor about; do
    [ -f "$source/docs/$shot.png" ] || continue
    grep -q "<image>https://$host/docs/$shot.png</image>" "$metainfo" ||
        fail "metainfo lacks the screenshot $shot.png"
done
if have appstreamcli appstream; then
    appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate"
fi

if have lintian lintian; then
    report=$(lintian --fail-on error,warning "$deb" 2>&1) || { echo "$report"; fail "lintian"; }
fi

if [ ${#missing[@]} -gt 0 ]; then
    echo "SKIP: the package was checked, but not with ${missing[*]}"
    exit 77
fi
echo "vistaplan_${version}_$arch.deb: contents, metadata, desktop entry and metainfo pass"
