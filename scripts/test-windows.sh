#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the Windows build's tests under Wine (after scripts/build-windows.sh), then the program
# itself: --version, export and render of a theme on the console, and a screenshot of the main
# window on a virtual X server through Qt's windows platform. Exits non-zero on any failure and
# ends with a "N passed, N failed" line.
set -uo pipefail
cd "$(dirname "$0")/.."
root="$(pwd)"
out="$root/build/windows"
bin="$out/build/bin"
logs="$out/test-logs"
wine=/usr/lib/wine/wine64

if ! ls "$bin"/test_*.exe >/dev/null 2>&1 || [ ! -f "$bin/paletrix.exe" ]; then
  echo "No Windows build in $bin: run scripts/build-windows.sh first." >&2
  exit 2
fi

# A 64-bit Wine prefix of the test run's own, made once.
export WINEPREFIX="$out/wine" WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  echo "== making the Wine prefix $WINEPREFIX"
  "$wine" wineboot -i >/dev/null 2>&1
fi
"$wine" wineserver -p >/dev/null 2>&1 || true

# A virtual X server for the runs through Qt's windows platform.
display=":$((90 + RANDOM % 100))"
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
trap 'kill "$xvfb_pid" 2>/dev/null; "$wine" wineserver -k >/dev/null 2>&1' EXIT
export DISPLAY="$display"

rm -rf "$logs" && mkdir -p "$logs"

passed=0
failed=0
skipped=0
failures=()

# One GoogleTest program: its counts come from its XML report.
run_test_program() {
  local exe="$1" name report status
  name="$(basename "$exe" .exe)"
  report="$logs/$name.xml"
  echo "== $name"
  (cd "$bin" && timeout 1800 "$wine" "$exe" --gtest_output="xml:$(winepath_of "$report")" \
     >"$logs/$name.log" 2>&1)
  status=$?
  local tests=0 fails=0 skips=0
  if [ -f "$report" ]; then
    tests="$(sed -n 's/^<testsuites tests="\([0-9]*\)".*/\1/p' "$report" | head -n 1)"
    fails="$(sed -n 's/^<testsuites [^>]*failures="\([0-9]*\)".*/\1/p' "$report" | head -n 1)"
    skips="$(grep -c 'result="skipped"' "$report")"
  fi
  if [ "$status" -ne 0 ] && [ "${fails:-0}" -eq 0 ]; then
    fails=1 # crashed or timed out before its report
    echo "   exit status $status; see $logs/$name.log"
  fi
  tr -d '\r' <"$logs/$name.log" | grep -E '^\[  (FAILED  |SKIPPED )\] [A-Za-z]' |
    sed 's/ ([0-9]* ms)$//' | sort -u |
    sed 's/^/   /'
  passed=$((passed + ${tests:-0} - ${fails:-0} - skips))
  failed=$((failed + ${fails:-0}))
  skipped=$((skipped + skips))
  [ "${fails:-0}" -eq 0 ] || failures+=("$name")
}

# A path of this machine as the Windows program sees it (Wine maps / to Z:).
winepath_of() { printf 'Z:%s' "${1//\//\\}"; }

# One check of the program itself, counted like a test.
check() {
  local what="$1"
  shift
  if "$@" >>"$logs/program.log" 2>&1; then
    echo "   ok      $what"
    passed=$((passed + 1))
  else
    echo "   FAILED  $what (see $logs/program.log)"
    failed=$((failed + 1))
    failures+=("$what")
  fi
}

for exe in "$bin"/test_*.exe; do
  run_test_program "$exe"
done

echo "== the program under Wine"
work="$out/program-check"
rm -rf "$work" && mkdir -p "$work/program"
cp -r "$bin"/. "$work/program/"
rm -f "$work/program"/test_*.exe "$work/program/config.dat"
game="$work/game"
mkdir -p "$game/cstrike/resource" "$game/platform/resource"
printf 'placeholder\r\n' >"$game/hl.exe" # no scheme files: the first start writes the factory scheme
printf 'resolution 800 600\r\n' >"$game/cstrike/resource/backgroundlayout.txt" # no tiles to miss
program="$work/program/paletrix.exe"

version_matches() {
  local printed
  printed="$(cd "$work" && "$wine" "$program" --version 2>&1 | tr -d '\r')"
  echo "--version: $printed"
  [ "$printed" = "Paletrix $(sed -n 's/^project(Paletrix VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")" ]
}
check "--version prints the version" version_matches

# A first start (no config.dat) finds the game through Steam's registry value, as Steam spells it
# (lower case, forward slashes), and keeps the install's path in config.dat the Windows way.
steam="$work/Steam"
mkdir -p "$steam/steamapps/common"
mv "$game" "$steam/steamapps/common/Half-Life"
game="$steam/steamapps/common/Half-Life"
first_start_finds_steam() {
  "$wine" reg add 'HKCU\Software\Valve\Steam' /v SteamPath /t REG_SZ /f \
    /d "$(winepath_of "$steam" | tr '\\A-Z' '/a-z')" >/dev/null &&
    (cd "$work" && timeout 300 "$wine" "$program" --screenshot main.png) && [ -s "$work/main.png" ] &&
    config_names "$(winepath_of "$game")\\hl.exe"
}
config_names() { # case aside: the path kept is spelt from the registry value
  local kept
  kept="$(head -n 1 "$work/program/config.dat" | tr -d '\r')"
  echo "config.dat names: $kept"
  [ "${kept,,}" = "${1,,}" ]
}
check "first start: Steam found through the registry, config.dat written, --screenshot (windows platform)" \
  first_start_finds_steam

export_theme() {
  (cd "$work" && "$wine" "$program" export --game "$(winepath_of "$game")" -o theme.zip) &&
    [ -s "$work/theme.zip" ]
}
check "export writes a theme" export_theme

render_theme() {
  (cd "$work" && "$wine" "$program" render --scheme theme.zip --scene ingame -o ingame.png) &&
    [ -s "$work/ingame.png" ]
}
check "render draws a theme's in-game scene" render_theme

# The Themes window once its pictures are drawn: the built-in themes compiled into the program.
themes_window() {
  (cd "$work" && timeout 300 "$wine" "$program" --screenshot themes.png --show themes) && [ -s "$work/themes.png" ]
}
check "the Themes window draws its pictures (--show themes)" themes_window

echo "pictures: $work/ingame.png $work/main.png $work/themes.png"
if [ ${#failures[@]} -gt 0 ]; then
  echo "failed: ${failures[*]}"
fi
echo "$passed passed, $failed failed ($skipped skipped)"
[ "$failed" -eq 0 ]
