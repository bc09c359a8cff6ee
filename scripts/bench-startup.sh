#!/usr/bin/env bash
# Start-up of the editor to a painted preview of the demo game (its 12 background tiles
# composed, the scheme loaded) against a bare Qt window of the same size, both as whole
# processes on Qt's offscreen platform, measured in one run. Both end the same way: once
# painted they save a PNG of their window and quit.
# Uses hyperfine when installed (apt-get install hyperfine), otherwise /usr/bin/time.
#   scripts/bench-startup.sh [RUNS]
set -euo pipefail
cd "$(dirname "$0")/.."
root="$(pwd)"
runs="${1:-20}"

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --parallel "$(nproc)" --target paletrix startup_bare_window demo_background >/dev/null

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
game="$work/game"
mkdir -p "$game/cstrike/resource" "$game/cstrike/media" "$game/platform/resource" "$work/program"
printf 'Paletrix demo game placeholder\r\n' > "$game/hl.exe"
./scripts/demo-game-assets.sh "$game" >/dev/null
cp build/paletrix "$work/program/paletrix"
printf '%s\r\n0\r\n' "$game/hl.exe" > "$work/program/config.dat"

export XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
cat > "$work/screen.json" <<JSON
{"screens":[{"name":"s","x":0,"y":0,"width":1280,"height":1024,"logicalDpi":96,"logicalBaseDpi":96,"dpr":1}]}
JSON
export QT_QPA_PLATFORM="offscreen:configfile=$work/screen.json"

editor=("$work/program/paletrix" --screenshot "$work/editor.png")
bare=("$root/build/bench/startup_bare_window" "$work/bare.png")
# The first start writes the scheme files and the panel icon; every measured start reads them.
"${editor[@]}" >/dev/null

if command -v hyperfine >/dev/null; then
  hyperfine --warmup 3 --runs "$runs" --export-json "$work/result.json" \
    -n bare-window "${bare[*]}" -n paletrix "${editor[*]}"
  python3 - "$work/result.json" <<'PY'
import json, sys
r = {x["command"]: x for x in json.load(open(sys.argv[1]))["results"]}
bare, editor = r["bare-window"]["mean"], r["paletrix"]["mean"]
print(f"bare window {bare*1000:.1f} ms, paletrix {editor*1000:.1f} ms, ratio {editor/bare:.2f}")
PY
else
  measure() {
    local total=0
    for _ in $(seq "$runs"); do
      t=$( { /usr/bin/time -f '%e' "$@" >/dev/null; } 2>&1 | tail -1)
      total=$(echo "$total + $t" | bc -l)
    done
    echo "$total / $runs" | bc -l
  }
  for _ in 1 2 3; do "${bare[@]}" >/dev/null; "${editor[@]}" >/dev/null; done
  b=$(measure "${bare[@]}")
  e=$(measure "${editor[@]}")
  printf 'bare window %.3f s, paletrix %.3f s, ratio %.2f\n' "$b" "$e" "$(echo "$e / $b" | bc -l)"
fi
