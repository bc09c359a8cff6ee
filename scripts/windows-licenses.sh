#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Gives the Windows package folder the licence of everything in it (scripts/build-windows.sh runs
# it on the portable folder before packing the zip and the installer):
#
#   scripts/windows-licenses.sh PACKAGE_FOLDER DEBIAN_SOURCES
#
# Every file of PACKAGE_FOLDER belongs to one component of the table below. For each component
# with a file there, licenses/<folder>/ receives copyright.txt, the copyright and licence notices of
# Debian's package of it, and the full text of every licence in /usr/share/common-licenses that they
# refer to (Windows has no such folder); THIRD-PARTY.txt names each component, its version, its
# licence, its files and where its source is. DEBIAN_SOURCES is the folder where build-windows.sh
# keeps Debian's source packages, one folder per package (<package>/*.dsc and *.debian.tar.*).
#
# It stops, naming them, when a file belongs to no component or to two, or when a component's
# notices cannot be found: a DLL, plugin or font cannot ship without its licence.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
if [ $# -ne 2 ]; then
  echo "usage: $0 PACKAGE_FOLDER DEBIAN_SOURCES" >&2
  exit 2
fi
package="$(cd "$1" && pwd)"
sources="$2"

# folder | name | licence | origin | files (shell patterns relative to the package folder)
# The origin says where the component's notices, version and source come from:
#   paletrix          this tree (LICENSE and packaging/copyright)
#   source:<package>  a Debian source package build-windows.sh builds for Windows (its debian/copyright)
#   package:<package> an installed Debian package the build copies files from (its
#                     /usr/share/doc/<package>/copyright)
components="$(cat <<'TABLE'
Paletrix|Paletrix|GPL-3.0-or-later|paletrix|paletrix.exe paletrix_*_module.dll qt.conf
Qt-Base|Qt Base (Core, Gui, Widgets, Network and the platform, style and image format plugins)|LGPL-3.0-only; the third-party code built into it (zlib, libpng, libjpeg, FreeType, HarfBuzz, PCRE2, double-conversion, among others) under the licences its copyright.txt gives|source:qt6-base|Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll Qt6Network.dll platforms/*.dll styles/*.dll imageformats/*.dll
Qt-Multimedia|Qt Multimedia (with its Windows Media Foundation plugin)|LGPL-3.0-only|source:qt6-multimedia|Qt6Multimedia.dll multimedia/*.dll
Qt-Translations|Qt's translations of its own dialogs|GPL-3.0-only WITH Qt-GPL-exception-1.0|package:qt6-translations-l10n|translations/qtbase_*.qm
libmpg123|libmpg123|LGPL-2.1-only|source:mpg123|libmpg123-0.dll
libzip|libzip|BSD-3-Clause|source:libzip|libzip.dll
zlib|zlib|Zlib|package:libz-mingw-w64|zlib1.dll
GCC-Runtime|libstdc++ and libgcc, the GCC runtime|GPL-3.0-or-later WITH GCC-exception-3.1|package:gcc-mingw-w64-x86-64-posix-runtime|libstdc++-6.dll libgcc_s_seh-1.dll
mingw-w64|the mingw-w64 runtime (linked into every program and DLL here) and winpthreads|ZPL-2.1 and public domain (runtime); MIT and BSD-3-Clause (winpthreads)|package:mingw-w64-x86-64-dev|libwinpthread-1.dll
Wine-Fonts|Wine's fonts (Tahoma, MS Sans Serif, Small Fonts, Marlett and others)|LGPL-2.1-or-later|package:fonts-wine|fonts/courier.ttf fonts/fixedsys.ttf fonts/fixedsys_jp.ttf fonts/marlett.ttf fonts/ms_sans_serif.ttf fonts/small_fonts.ttf fonts/small_fonts_jp.ttf fonts/symbol.ttf fonts/system.ttf fonts/tahoma.ttf fonts/tahomabd.ttf fonts/webdings.ttf fonts/wingding.ttf
DejaVu-Fonts|DejaVu Sans|Bitstream-Vera (DejaVu's changes in the public domain)|package:fonts-dejavu-core|fonts/DejaVuSans.ttf fonts/DejaVuSans-Bold.ttf
TABLE
)"

fail() { echo "$(basename "$0"): $*" >&2; exit 1; }

# The packed files, less what this script writes.
mapfile -t packed < <(cd "$package" && find . -type f ! -path './licenses/*' ! -name THIRD-PARTY.txt |
                      sed 's|^\./||' | LC_ALL=C sort)

# Each packed file's component.
declare -A owner=() files_of=()
problems=()
for file in "${packed[@]}"; do
  while IFS='|' read -r folder _ _ _ pattern_list; do
    read -ra patterns <<<"$pattern_list"
    for pattern in "${patterns[@]}"; do
      # shellcheck disable=SC2053 # the pattern is a glob on purpose
      if [[ "$file" == $pattern ]]; then
        if [ -n "${owner[$file]:-}" ] && [ "${owner[$file]}" != "$folder" ]; then
          problems+=("$file: in two components, ${owner[$file]} and $folder")
        fi
        owner[$file]="$folder"
      fi
    done
  done <<<"$components"
  if [ -z "${owner[$file]:-}" ]; then
    problems+=("$file: no licence entry (add its component to the table in scripts/windows-licenses.sh)")
  else
    files_of[${owner[$file]}]+="${files_of[${owner[$file]}]:+, }$file"
  fi
done
if [ ${#problems[@]} -gt 0 ]; then
  printf '%s\n' "${problems[@]}" >&2
  fail "packed files without a single licence entry"
fi

# A Debian source package's copyright file and version, from the sources folder.
shopt -s nullglob
source_copyright() {
  local tarballs=("$sources/$1"/*.debian.tar.*)
  [ ${#tarballs[@]} -gt 0 ] || fail "no Debian source package of $1 in $sources"
  tar -xOf "${tarballs[0]}" debian/copyright 2>/dev/null || fail "${tarballs[0]} holds no debian/copyright"
}
source_version() {
  local dscs=("$sources/$1"/*.dsc)
  [ ${#dscs[@]} -gt 0 ] || fail "no Debian source package of $1 in $sources"
  awk '/^Version: / { print $2; exit }' "${dscs[0]}"
}
installed() { dpkg-query -W -f="\${$2}" "$1" 2>/dev/null || fail "the Debian package $1 is not installed"; }

version="$(sed -n 's/^project(Paletrix VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")"
homepage="$(sed -n 's/^set(PALETRIX_HOMEPAGE "\(.*\)")$/\1/p' "$root/packaging/CMakeLists.txt")"

# One field of a component's entry, wrapped under its value: field LABEL VALUE
field() {
  printf '%s\n' "$2" | fold -s -w 86 | sed -e 's/ *$//' -e "1s/^/  $(printf '%-9s' "$1:") /" -e '2,$s/^/            /'
}

rm -rf "$package/licenses"
notes="$package/THIRD-PARTY.txt"
{
  echo "Paletrix $version for Windows: what this folder holds and under which licences"
  echo
  echo "Paletrix is free software under the GNU General Public License, version 3 or later."
  echo "Beside it are the libraries, plugins, translations and fonts it needs, each under its"
  echo "own licence. licenses/<folder>/ holds each one's texts: copyright.txt, the copyright"
  echo "and licence notices of Debian's package of it, and the full text of every licence those"
  echo "notices refer to. Each was built for Windows, or taken as it is, by Paletrix's"
  echo "scripts/build-windows.sh, from the Debian 12 package named under Source."
} >"$notes"

while IFS='|' read -r folder name licence origin _; do
  [ -n "${files_of[$folder]:-}" ] || continue
  texts="$package/licenses/$folder"
  mkdir -p "$texts"
  case "$origin" in
    paletrix)
      cp "$root/LICENSE" "$texts/LICENSE.txt"
      cp "$root/packaging/copyright" "$texts/copyright.txt"
      component_version="$version"
      where="$homepage (Paletrix's source, with scripts/build-windows.sh, which builds this package)"
      ;;
    source:*)
      debian_source="${origin#source:}"
      source_copyright "$debian_source" >"$texts/copyright.txt"
      component_version="$(source_version "$debian_source")"
      where="Debian's source package $debian_source $component_version"
      where+=" (apt-get source $debian_source=$component_version), built for Windows by"
      where+=" scripts/build-windows.sh in Paletrix's source with the options it lists"
      ;;
    package:*)
      binary="${origin#package:}"
      [ -f "/usr/share/doc/$binary/copyright" ] || fail "/usr/share/doc/$binary/copyright is missing"
      cp "/usr/share/doc/$binary/copyright" "$texts/copyright.txt"
      component_version="$(installed "$binary" Version)"
      debian_source="$(installed "$binary" source:Package)"
      source_version_="$(installed "$binary" source:Version)"
      where="Debian's package $binary $component_version, built from Debian's source package"
      where+=" $debian_source $source_version_ (apt-get source $debian_source=$source_version_);"
      where+=" scripts/build-windows.sh installs it and copies the files"
      ;;
    *) fail "$folder: unknown origin $origin" ;;
  esac
  # The full texts the notices refer to, as Debian keeps them.
  if [ "$origin" != paletrix ]; then
    while IFS= read -r common; do
      [ -f "$common" ] || fail "$folder: its notices refer to $common, which is missing"
      cp -L "$common" "$texts/$(basename "$(readlink -f "$common")").txt"
    done < <(grep -oE '/usr/share/common-licenses/[A-Za-z0-9+_-]+(\.[0-9]+)*' "$texts/copyright.txt" | sort -u)
  fi
  {
    echo
    echo "$name"
    field Version "$component_version"
    field Licence "$licence"
    field Files "${files_of[$folder]}"
    field Source "$where"
    field Texts "licenses/$folder/: $(find "$texts" -type f -printf '%f\n' | LC_ALL=C sort | paste -sd ' ')"
  } >>"$notes"
done <<<"$components"
