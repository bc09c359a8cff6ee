#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# scripts/windows-licenses.sh on a made-up Windows package folder: the program's files, a Qt DLL
# built from a Debian source package (a small stand-in in a sources folder) and fonts of installed
# Debian packages get their licence texts and their entries in THIRD-PARTY.txt; a file of no
# component, or a component whose notices are missing, stops it with the file or package named.
# Usage: windows_licenses_test.sh SOURCE_TREE
set -uo pipefail
tree=$1
script="$tree/scripts/windows-licenses.sh"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAILED: $*"; failures=$((failures + 1)); }

# The stand-in of Debian's qt6-base source: a .dsc and a debian.tar with its copyright file.
sources="$work/sources"
mkdir -p "$sources/qt6-base" "$work/debian-tree/debian"
printf 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\nFiles: *\nLicense: LGPL-3\n On Debian systems the text is in /usr/share/common-licenses/LGPL-3.\n' \
  >"$work/debian-tree/debian/copyright"
tar -C "$work/debian-tree" -cJf "$sources/qt6-base/qt6-base_6.4.2+dfsg-10.debian.tar.xz" debian
printf 'Format: 3.0 (quilt)\nSource: qt6-base\nVersion: 6.4.2+dfsg-10\n' >"$sources/qt6-base/qt6-base_6.4.2+dfsg-10.dsc"

# A package folder of the shipped files' names (their contents do not matter here).
make_package() {
  rm -rf "$work/package"
  mkdir -p "$work/package/fonts" "$work/package/platforms"
  local file
  for file in paletrix.exe paletrix_zip_module.dll qt.conf Qt6Core.dll platforms/qwindows.dll \
              fonts/tahoma.ttf fonts/DejaVuSans.ttf; do
    printf 'x' >"$work/package/$file"
  done
}

same() { # same FILE EXPECTED_FILE
  cmp -s "$1" "$2" || fail "${1#"$work"/} differs from $2"
}

# --- A complete folder ---
make_package
if ! "$script" "$work/package" "$sources" >"$work/out" 2>&1; then
  fail "a complete folder was refused: $(cat "$work/out")"
fi
texts="$work/package/licenses"
same "$texts/Paletrix/LICENSE.txt" "$tree/LICENSE"
same "$texts/Paletrix/copyright.txt" "$tree/packaging/copyright"
same "$texts/Qt-Base/copyright.txt" "$work/debian-tree/debian/copyright"
same "$texts/Qt-Base/LGPL-3.txt" /usr/share/common-licenses/LGPL-3
same "$texts/Wine-Fonts/copyright.txt" /usr/share/doc/fonts-wine/copyright
same "$texts/Wine-Fonts/LGPL-2.1.txt" /usr/share/common-licenses/LGPL-2.1
same "$texts/DejaVu-Fonts/copyright.txt" /usr/share/doc/fonts-dejavu-core/copyright
# Only the components that have a file in the folder.
listed="$(find "$texts" -mindepth 1 -maxdepth 1 -printf '%f\n' | LC_ALL=C sort | paste -sd ' ')"
[ "$listed" = "DejaVu-Fonts Paletrix Qt-Base Wine-Fonts" ] || fail "licence folders: $listed"
notes="$(cat "$work/package/THIRD-PARTY.txt" 2>/dev/null)"
wine_version="$(dpkg-query -W -f='${Version}' fonts-wine)"
for expected in \
  "Files:    paletrix.exe, paletrix_zip_module.dll, qt.conf" \
  "Files:    Qt6Core.dll, platforms/qwindows.dll" \
  "Version:  6.4.2+dfsg-10" \
  "Source:   Debian's source package qt6-base 6.4.2+dfsg-10 (apt-get source" \
  "Licence:  LGPL-2.1-or-later" \
  "Source:   Debian's package fonts-wine $wine_version, built from Debian's source package wine" \
  "Texts:    licenses/Qt-Base/: LGPL-3.txt copyright.txt"; do
  grep -qF -- "$expected" <<<"$notes" || fail "THIRD-PARTY.txt lacks \"$expected\""
done

# --- Files no component claims ---
make_package
mkdir -p "$work/package/sqldrivers"
printf 'x' >"$work/package/libnew-1.dll"
printf 'x' >"$work/package/sqldrivers/qsqlite.dll"
if "$script" "$work/package" "$sources" >"$work/out" 2>&1; then
  fail "a folder with unlisted files was packed"
fi
for file in libnew-1.dll sqldrivers/qsqlite.dll; do
  grep -q "^$file: no licence entry" "$work/out" || fail "the refusal does not name $file: $(cat "$work/out")"
done

# --- A component whose Debian notices are missing ---
make_package
if "$script" "$work/package" "$work/no-sources" >"$work/out" 2>&1; then
  fail "Qt was packed without its Debian source package"
fi
grep -q "no Debian source package of qt6-base" "$work/out" || fail "the refusal does not name qt6-base: $(cat "$work/out")"

[ "$failures" -eq 0 ] && echo "windows-licenses.sh: every case as expected"
[ "$failures" -eq 0 ]
