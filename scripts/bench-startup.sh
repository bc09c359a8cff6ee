#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up of the editor to a painted preview of the demo game (its 12 background tiles
# composed, the scheme loaded) against a bare Qt window of the same size, both as whole
# processes on Qt's offscreen platform, measured in one run. Both end the same way: once
# painted they save a PNG of their window and quit.
# Prints the medians of wall time and peak RSS of both and their ratios (paletrix / bare).
#   scripts/bench-startup.sh [RUNS]
set -euo pipefail
cd "$(dirname "$0")/.."
root="$(pwd)"
runs="${1:-20}"

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --parallel "${BUILD_JOBS:-$(nproc)}" --target paletrix startup_bare_window demo_background >/dev/null

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
game="$work/game"
mkdir -p "$game/cstrike/resource" "$game/cstrike/media" "$game/platform/resource" "$work/program"
printf 'Paletrix demo game placeholder\r\n' > "$game/hl.exe"
./scripts/demo-game-assets.sh "$game" >/dev/null
cp build/paletrix build/paletrix_*_module.so "$work/program/"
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

# Alternated starts, so that both programs see the same machine load: wall time and peak
# resident memory (the kernel's maxrss of the process) of each, as medians.
python3 - "$runs" "${bare[*]}" "${editor[*]}" <<'PY'
import os, shlex, statistics, subprocess, sys, time

runs = int(sys.argv[1])
commands = {"bare window": shlex.split(sys.argv[2]), "paletrix": shlex.split(sys.argv[3])}

def start(command):
    begin = time.perf_counter()
    process = subprocess.Popen(command, stdout=subprocess.DEVNULL)
    _, status, usage = os.wait4(process.pid, 0)
    elapsed = time.perf_counter() - begin
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit(f"{command[0]} failed")
    return elapsed, usage.ru_maxrss  # seconds, KiB

for command in commands.values():  # warm-up
    for _ in range(3):
        start(command)
times = {name: [] for name in commands}
rss = {name: [] for name in commands}
for _ in range(runs):
    for name, command in commands.items():
        t, r = start(command)
        times[name].append(t)
        rss[name].append(r)

median_time = {name: statistics.median(v) for name, v in times.items()}
median_rss = {name: statistics.median(v) for name, v in rss.items()}
for name in commands:
    print(f"{name:12} {median_time[name] * 1000:7.1f} ms  {median_rss[name] / 1024:6.1f} MiB peak RSS"
          f"  (medians of {runs})")
print(f"ratio        time {median_time['paletrix'] / median_time['bare window']:.2f}"
      f"  peak RSS {median_rss['paletrix'] / median_rss['bare window']:.2f}")
PY
