#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Paletrix's Debian package and checks it with lintian:
#   scripts/package.sh        ->  build/package/paletrix_<version>-<revision>_<arch>.deb
# A build of its own in build/package (Debian's compiler and linker flags, no tests), then
# `cpack -G DEB` there. Slow, so ./test.sh does not run it. Exits non-zero when the build fails or
# lintian reports an error; lintian's warnings and notes are printed.
set -euo pipefail
cd "$(dirname "$0")/.."

# dpkg-dev for dpkg-shlibdeps and dpkg-buildflags; lintian for the check.
./scripts/install-deps.sh dpkg-dev lintian

out=build/package
# Debian's build flags with every hardening option, as Debian's own tools would build the package.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
# The about dialog shows the build date on purpose (__DATE__): SOURCE_DATE_EPOCH, the last
# commit's date, keeps it reproducible, so -Wdate-time's warning does not apply.
export SOURCE_DATE_EPOCH="${SOURCE_DATE_EPOCH:-$(git log -1 --format=%ct 2>/dev/null || date +%s)}"
cppflags="$(dpkg-buildflags --get CPPFLAGS | sed 's/-Wdate-time//')"
cxxflags="$(dpkg-buildflags --get CXXFLAGS)"
ldflags="$(dpkg-buildflags --get LDFLAGS)"

cmake -S . -B "$out" -DCMAKE_BUILD_TYPE=None -DCMAKE_INSTALL_PREFIX=/usr \
  -DPALETRIX_BUILD_TESTS=OFF -DPALETRIX_BUILD_BENCH=OFF \
  -DCMAKE_CXX_FLAGS="$cppflags $cxxflags" -DCMAKE_EXE_LINKER_FLAGS="$ldflags" \
  -DCMAKE_MODULE_LINKER_FLAGS="$ldflags" >/dev/null
cmake --build "$out" --parallel "$(nproc)"
rm -f "$out"/paletrix_*.deb
(cd "$out" && cpack -G DEB)

deb="$(ls "$out"/paletrix_*.deb)"
echo
dpkg-deb --field "$deb" Package Version Section Depends Recommends
echo
echo "lintian $deb:"
lintian --display-info --pedantic --fail-on error "$deb" || { echo "lintian reports errors" >&2; exit 1; }
echo "lintian: no errors"
echo "$deb"
