#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Paletrix and opens it on a built-in demo game install under build/demo-game/.
# Without a display the same editor runs headless, saves a screenshot of the main window once
# start-up has finished and prints the PNG's path.
set -euo pipefail
cd "$(dirname "$0")"
root="$(pwd)"

./scripts/install-deps.sh

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --parallel "$(nproc)" --target paletrix

# The demo game: the folders a Counter-Strike install has, a placeholder hl.exe, and no scheme
# files, so the editor writes them from its factory scheme at its first start. Kept between runs
# so that what is saved in the demo stays.
game="$root/build/demo-game"
mkdir -p "$game/cstrike/resource" "$game/cstrike/media" "$game/platform/resource"
[ -f "$game/hl.exe" ] || printf 'Paletrix demo game placeholder\r\n' > "$game/hl.exe"
./scripts/demo-game-assets.sh "$game"

# A program folder of its own whose config.dat points at the demo game, so the player's own
# configuration beside build/paletrix is never touched.
program="$root/build/demo-program"
mkdir -p "$program"
# The program and its modules (loaded when first needed), as an installed copy has them.
cp build/paletrix build/paletrix_*_module.so "$program/"
if [ ! -f "$program/config.dat" ]; then
  printf '%s\r\n0\r\n' "$game/hl.exe" > "$program/config.dat"
fi

if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec "$program/paletrix"
fi

# Headless: an offscreen screen large enough for the editor.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  export XDG_RUNTIME_DIR="$root/build/runtime"
  mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
fi
screen_config="$root/build/offscreen-screen.json"
cat > "$screen_config" <<JSON
{"screens":[{"name":"s","x":0,"y":0,"width":1280,"height":1024,"logicalDpi":96,"logicalBaseDpi":96,"dpr":1}]}
JSON
export QT_QPA_PLATFORM="offscreen:configfile=$screen_config"
timeout 120 "$program/paletrix" --screenshot "$root/build/paletrix-screenshot.png"
