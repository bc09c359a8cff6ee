#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Paletrix for 64-bit Windows on Debian 12 and packs a portable zip and an installer.
#
#   scripts/build-windows.sh            everything: dependencies (once), program, tests, packages
#   scripts/build-windows.sh deps       only the Windows dependencies
#
# The Windows dependencies (Qt base and Multimedia, libmpg123, libzip, GoogleTest) are built
# from Debian's own sources once, into a cache outside the tree named after their versions
# (PALETRIX_WINDOWS_CACHE, by default ~/.cache/paletrix-windows), and reused when present; so is
# lame, which the tests make their mp3 files with.
# Paletrix and its test programs are built in build/windows/build with cmake/mingw-w64-x86_64.cmake;
# the packages land in build/windows/. Idempotent: run it again and only what changed is rebuilt.
set -euo pipefail
cd "$(dirname "$0")/.."
root="$(pwd)"
jobs="$(nproc)"
what="${1:-all}"

log() { printf '== %s\n' "$*"; }
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)

# --- Build machine -------------------------------------------------------------------------------

# The Debian archive's source packages: a deb-src entry for every deb entry of the machine's
# deb822 sources, same archive and suites.
ensure_deb_src() {
  local list=/etc/apt/sources.list.d/paletrix-deb-src.sources
  if apt-cache showsrc qt6-base 2>/dev/null | grep -q '^Package: qt6-base'; then
    return
  fi
  log "adding the deb-src entries of Debian's archive"
  local tmp
  tmp="$(mktemp)"
  local f
  for f in /etc/apt/sources.list.d/*.sources; do
    [ "$f" = "$list" ] && continue
    grep -q 'deb.debian.org\|debian-security\|snapshot.debian.org' "$f" || continue
    sed -e 's/^Types:.*/Types: deb-src/' "$f" >>"$tmp"
    printf '\n' >>"$tmp"
  done
  if [ -f /etc/apt/sources.list ]; then
    grep -E '^deb ' /etc/apt/sources.list | sed -e 's/^deb /deb-src /' >"${tmp}.list" || true
    [ -s "${tmp}.list" ] && "${sudo_cmd[@]}" install -m 644 "${tmp}.list" /etc/apt/sources.list.d/paletrix-deb-src.list
    rm -f "${tmp}.list"
  fi
  [ -s "$tmp" ] && "${sudo_cmd[@]}" install -m 644 "$tmp" "$list"
  rm -f "$tmp"
  "${sudo_cmd[@]}" apt-get update -qq
}

install_build_machine() {
  ./scripts/install-deps.sh \
    g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 \
    libz-mingw-w64-dev wine64 nsis qt6-shadertools-dev ninja-build dpkg-dev \
    xvfb xauth zip unzip fonts-dejavu-core
  ensure_deb_src
}

# --- Windows dependencies ------------------------------------------------------------------------

source_version() { # the archive's source version of a binary package installed or installable
  apt-cache policy "$1" | awk '/Candidate:/ { print $2 }' | sed -e 's/^[0-9]*://'
}

qt_version="$(source_version qt6-base-dev)"
mpg123_version="$(source_version libmpg123-dev)"
libzip_version="$(source_version libzip-dev)"
cache_root="${PALETRIX_WINDOWS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/paletrix-windows}"
cache="$cache_root/qt-${qt_version}_mpg123-${mpg123_version}_libzip-${libzip_version}"
prefix="$cache/prefix"
sources="$cache/sources"
toolchain="$root/cmake/mingw-w64-x86_64.cmake"
host_cmake=/usr/lib/x86_64-linux-gnu/cmake
export PALETRIX_WINDOWS_PREFIX="$prefix"

done_stamp() { [ -f "$prefix/.done-$1" ]; }
mark_done() { touch "$prefix/.done-$1"; }
# Once a dependency is installed its unpacked source goes (Qt's is over 300 MB); Debian's source
# package stays in the cache.
drop_source_tree() { rm -rf "$sources/$1/tree" "$sources/$1/.unpacked"; }

# Unpacks Debian's source of a package into $sources/<package>/ once; prints the folder.
debian_source() {
  local package="$1" dir="$sources/$1"
  if [ ! -f "$dir/.unpacked" ]; then
    rm -rf "$dir" && mkdir -p "$dir"
    # apt-get source fails on a missing upstream signature (mpg123) after downloading the rest;
    # dpkg-source unpacks without checking it.
    (cd "$dir" && apt-get source --download-only -qq "$package" >/dev/null 2>&1 || true)
    local dsc
    dsc="$(ls "$dir"/*.dsc | head -n 1)"
    (cd "$dir" && dpkg-source --no-check -x "$dsc" tree >/dev/null)
    touch "$dir/.unpacked"
  fi
  printf '%s\n' "$dir/tree"
}

build_qtbase() {
  done_stamp qtbase && return
  log "Qt base $qt_version for Windows (about 30 minutes on 2 cores)"
  local src build
  src="$(debian_source qt6-base)"
  build="$cache/build-qtbase"
  rm -rf "$build" && mkdir -p "$build"
  (cd "$build" && "$src/configure" -prefix "$prefix" \
    -xplatform win32-g++ -qt-host-path /usr -release -shared -nomake tests -nomake examples \
    -no-opengl -no-dbus -no-openssl -no-icu -no-pkg-config \
    -qt-zlib -qt-pcre -qt-libpng -qt-libjpeg -qt-freetype -qt-harfbuzz -qt-doubleconversion \
    -no-feature-sql -no-feature-printsupport -no-feature-xml -no-feature-vulkan \
    -no-feature-tabletevent -cmake-generator Ninja -- \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DQT_HOST_PATH_CMAKE_DIR="$host_cmake")
  cmake --build "$build" --parallel "$jobs"
  cmake --install "$build"
  rm -rf "$build"
  mark_done qtbase
  drop_source_tree qt6-base
}

build_qtmultimedia() {
  done_stamp qtmultimedia && return
  log "Qt Multimedia $qt_version for Windows (Media Foundation backend)"
  local src build shim="$cache/shims"
  src="$(debian_source qt6-multimedia)"
  build="$cache/build-qtmultimedia"
  # An earlier run's build folder is kept: ninja goes on where it stopped.
  rm -rf "$shim" && mkdir -p "$build" "$shim/shadertools" "$shim/include"

  # The host's shader tools (qsb) found as Qt6ShaderTools from inside the Windows prefix.
  local qt_release="${qt_version%%+*}"
  cat >"$shim/shadertools/Qt6ShaderToolsConfig.cmake" <<CMAKE
set(Qt6ShaderTools_FOUND TRUE)
find_package(Qt6ShaderToolsTools ${qt_release} CONFIG PATHS "$host_cmake"
             NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
CMAKE
  cat >"$shim/shadertools/Qt6ShaderToolsConfigVersion.cmake" <<CMAKE
set(PACKAGE_VERSION "${qt_release}")
set(PACKAGE_VERSION_COMPATIBLE TRUE)
if(PACKAGE_FIND_VERSION STREQUAL PACKAGE_VERSION)
  set(PACKAGE_VERSION_EXACT TRUE)
endif()
CMAKE
  # Headers the sources name with capitals; mingw's are lower case.
  local header
  for header in Mferror.h Mfidl.h Mfreadwrite.h Wmcodecdsp.h InitGuid.h Dbt.h \
                Functiondiscoverykeys_devpkey.h; do
    printf '#include <%s>\n' "${header,,}" >"$shim/include/$header"
  done
  # One source names Qt's own header as "QUrl.h".
  printf '#include <QtCore/qurl.h>\n' >"$shim/include/QUrl.h"
  local lib=/usr/x86_64-w64-mingw32/lib
  (cd "$build" && "$prefix/bin/qt-configure-module" "$src" -- \
    -DFEATURE_ffmpeg=OFF -DFEATURE_gstreamer=OFF -DFEATURE_spatialaudio=OFF \
    -DQt6ShaderTools_DIR="$shim/shadertools" \
    -DCMAKE_CXX_FLAGS="-I$shim/include" \
    -DWMF_STRMIIDS_LIBRARY="$lib/libstrmiids.a" -DWMF_AMSTRMID_LIBRARY="$lib/libamstrmid.a" \
    -DWMF_DMOGUIDS_LIBRARY="$lib/libdmoguids.a" -DWMF_UUID_LIBRARY="$lib/libuuid.a" \
    -DWMF_MSDMO_LIBRARY="$lib/libmsdmo.a" -DWMF_OLE32_LIBRARY="$lib/libole32.a" \
    -DWMF_OLEAUT32_LIBRARY="$lib/liboleaut32.a" -DWMF_MF_LIBRARY="$lib/libmf.a" \
    -DWMF_MFUUID_LIBRARY="$lib/libmfuuid.a" -DWMF_MFPLAT_LIBRARY="$lib/libmfplat.a" \
    -DWMF_MFCORE_LIBRARY="$lib/libmfcore.a" -DWMF_PROPSYS_LIBRARY="$lib/libpropsys.a")
  cmake --build "$build" --parallel "$jobs"
  cmake --install "$build"
  rm -rf "$build"
  mark_done qtmultimedia
  drop_source_tree qt6-multimedia
  rm -rf "$shim"
}

# A Debian source package built with its own configure script for Windows, installed into the
# prefix: build_autotools <package> <configure options...>
build_autotools() {
  local package="$1" src build
  shift
  src="$(debian_source "$package")"
  build="$cache/build-$package"
  rm -rf "$build" && mkdir -p "$build"
  (cd "$build" && "$src/configure" --host=x86_64-w64-mingw32 --prefix="$prefix" "$@" >/dev/null &&
    make -j"$jobs" >/dev/null && make install >/dev/null)
  rm -rf "$build"
  mark_done "$package"
  drop_source_tree "$package"
}

build_mpg123() {
  done_stamp mpg123 && return
  log "libmpg123 $mpg123_version for Windows"
  build_autotools mpg123 --disable-static --disable-modules --disable-components --enable-libmpg123 \
    --with-audio=dummy --with-default-audio=dummy
}

build_libzip() {
  done_stamp libzip && return
  log "libzip $libzip_version for Windows"
  local src build
  src="$(debian_source libzip)"
  build="$cache/build-libzip"
  rm -rf "$build"
  cmake -S "$src" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DENABLE_BZIP2=OFF -DENABLE_LZMA=OFF -DENABLE_ZSTD=OFF -DENABLE_OPENSSL=OFF \
    -DENABLE_GNUTLS=OFF -DENABLE_MBEDTLS=OFF -DENABLE_WINDOWS_CRYPTO=ON -DENABLE_COMMONCRYPTO=OFF \
    -DBUILD_TOOLS=OFF -DBUILD_REGRESS=OFF -DBUILD_EXAMPLES=OFF -DBUILD_DOC=OFF >/dev/null
  cmake --build "$build" --parallel "$jobs" >/dev/null
  cmake --install "$build" >/dev/null
  rm -rf "$build"
  mark_done libzip
  drop_source_tree libzip
}

# lame.exe: the encoder the tests make their mp3 files with (a test tool, never packed).
build_lame() {
  done_stamp lame && return
  log "lame for Windows (the tests' mp3 encoder)"
  build_autotools lame --disable-shared --enable-static --disable-gtktest --disable-decoder
}

build_googletest() {
  done_stamp googletest && return
  log "GoogleTest for Windows (from the host's /usr/src/googletest)"
  local build="$cache/build-googletest"
  rm -rf "$build"
  cmake -S /usr/src/googletest -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DBUILD_SHARED_LIBS=OFF -Dgtest_disable_pthreads=OFF >/dev/null
  cmake --build "$build" --parallel "$jobs" >/dev/null
  cmake --install "$build" >/dev/null
  rm -rf "$build"
  mark_done googletest
}

build_dependencies() {
  mkdir -p "$prefix" "$sources"
  build_qtbase
  build_qtmultimedia
  build_mpg123
  build_libzip
  build_googletest
  build_lame
}

install_build_machine
build_dependencies
[ "$what" = deps ] && exit 0

# --- Paletrix ------------------------------------------------------------------------------------

version="$(sed -n 's/^project(Paletrix VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)"
out="$root/build/windows"
build="$out/build"
bin="$build/bin"
mingw_root=/usr/x86_64-w64-mingw32
gcc_runtime="$(dirname "$(x86_64-w64-mingw32-g++-posix -print-libgcc-file-name)")"

log "Paletrix $version for Windows"
export PKG_CONFIG_LIBDIR="$prefix/lib/pkgconfig:$mingw_root/lib/pkgconfig"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DPALETRIX_WINDOWS_PREFIX="$prefix" \
  -DCMAKE_PREFIX_PATH="$prefix" -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR="$host_cmake" \
  -DPALETRIX_BUILD_BENCH=OFF -DPALETRIX_BUILD_FUZZ=OFF -DPALETRIX_BUILD_FUZZ_REPLAY=OFF >/dev/null
cmake --build "$build" --parallel "$jobs"

# What a Windows program of this build loads besides itself: the Qt plugins it asks for by name,
# the DLLs they all import (followed through objdump until nothing new turns up), Qt's own
# translations, the fonts for Qt's offscreen platform and a qt.conf that roots Qt's paths in the
# program's folder.
deploy_runtime() {
  local dest="$1" plugin
  mkdir -p "$dest"
  for plugin in platforms/qwindows.dll platforms/qoffscreen.dll imageformats/qjpeg.dll \
                imageformats/qico.dll multimedia/windowsmediaplugin.dll styles/qwindowsvistastyle.dll; do
    mkdir -p "$dest/$(dirname "$plugin")"
    cp -u "$prefix/plugins/$plugin" "$dest/$plugin"
  done
  local pending=1 file dll found
  while [ "$pending" -eq 1 ]; do
    pending=0
    while IFS= read -r dll; do
      [ -f "$dest/$dll" ] && continue
      found=""
      for dir in "$prefix/bin" "$mingw_root/lib" "$mingw_root/bin" "$gcc_runtime"; do
        if [ -f "$dir/$dll" ]; then found="$dir/$dll"; break; fi
      done
      [ -n "$found" ] || continue # a DLL of Windows itself
      cp "$found" "$dest/$dll"
      pending=1
    done < <(find "$dest" -maxdepth 2 \( -name '*.exe' -o -name '*.dll' \) -print0 |
             xargs -0 x86_64-w64-mingw32-objdump -p 2>/dev/null |
             sed -n 's/^[[:space:]]*DLL Name: //p' | sort -u)
  done
  mkdir -p "$dest/translations" "$dest/fonts"
  cp -u /usr/share/qt6/translations/qtbase_{es,ru,pt_BR}.qm "$dest/translations/"
  cp -u /usr/share/wine/fonts/*.ttf "$dest/fonts/"
  cp -u /usr/share/fonts/truetype/dejavu/DejaVuSans{,-Bold}.ttf "$dest/fonts/"
  printf '[Paths]\r\nPrefix = .\r\nPlugins = .\r\nTranslations = translations\r\n' >"$dest/qt.conf"
}

deploy_runtime "$bin"
cp -u "$prefix/bin/lame.exe" "$bin/" # for the tests only
[ "$what" = build ] && exit 0

# --- Packages ------------------------------------------------------------------------------------

name="Paletrix-$version-windows-x64"
package="$out/$name"
log "packing $name.zip and Paletrix-$version-setup.exe"
rm -rf "$package" && mkdir -p "$package"
# The program and its modules (Qt plugins it loads beside itself when first needed).
cp "$bin/paletrix.exe" "$bin"/paletrix_*_module.dll "$package/"
deploy_runtime "$package"
find "$package" \( -name '*.exe' -o -name '*.dll' \) -exec x86_64-w64-mingw32-strip --strip-unneeded {} +
# The licence of every file packed (licenses/ and THIRD-PARTY.txt); it stops on a file without one.
scripts/windows-licenses.sh "$package" "$sources"

rm -f "$out/$name.zip"
(cd "$out" && zip -q -r -9 "$name.zip" "$name")

# The uninstaller's list, from the portable folder: it removes what the installer put there and
# nothing else (never the whole folder, which the player may have chosen to share).
lists="$out/nsis"
rm -rf "$lists" && mkdir -p "$lists"
(
  cd "$package"
  find . -type f | sed 's|^\./||' | sort | while IFS= read -r file; do
    printf 'Delete "$INSTDIR\\%s"\n' "${file//\//\\}"
  done
  find . -mindepth 1 -type d | sed 's|^\./||' | sort -r | while IFS= read -r dir; do
    printf 'RMDir "$INSTDIR\\%s"\n' "${dir//\//\\}"
  done
) >"$lists/uninstall_files.nsh"

# The installer's licence page shows Paletrix's licence, with Windows' line ends.
sed 's/$/\r/' LICENSE >"$lists/LICENSE.txt"

size_kb="$(du -sk "$package" | cut -f1)"
makensis -V2 -INPUTCHARSET UTF8 -DVERSION="$version" -DICON="$root/assets/windows/paletrix.ico" \
  -DESTIMATED_KB="$size_kb" -DPACKAGE_DIR="$package" -DFILE_LISTS="$lists" -DLICENSE_FILE="$lists/LICENSE.txt" \
  -DOUT_FILE="$out/Paletrix-$version-setup.exe" packaging/windows/paletrix.nsi

ls -l "$out/$name.zip" "$out/Paletrix-$version-setup.exe"
