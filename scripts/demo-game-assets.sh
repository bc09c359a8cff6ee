#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Puts the demo game's pictures and song into the demo install given as $1.
# The menu background tiles, the panel icon and the menu song are added here as the editor
# learns to show and change them; the scheme files are left to the editor itself.
set -euo pipefail
game="$1"
[ -d "$game/cstrike/resource" ] || { echo "not a demo game: $game" >&2; exit 1; }

# Menu background: twelve 256x256 tiles of a dusk skyline and the layout that places them,
# drawn by the repository's own generator (tools/demo_background/).
root="$(cd "$(dirname "$0")/.." && pwd)"
cmake --build "$root/build" --target demo_background >/dev/null
"$root/build/tools/demo_background/demo_background" "$game"

# The menu song: a short tune of plain tones, encoded with lame. Made only when the game has no
# song yet, so a song saved in the demo stays.
song="$game/cstrike/media/gamestartup.mp3"
if [ ! -f "$song" ]; then
  if command -v lame >/dev/null && command -v perl >/dev/null; then
    mkdir -p "$game/cstrike/media"
    # 44100 Hz mono 16-bit PCM (MPEG-1 once encoded, which every decoder handles well): eight
    # notes of a quarter second, each fading out.
    perl -e '
      my $rate = 44100;
      my @notes = (392.00, 523.25, 659.25, 783.99, 659.25, 523.25, 587.33, 523.25);
      for my $f (@notes) {
        my $n = int($rate / 4);
        for my $i (0 .. $n - 1) {
          my $fade = 1 - $i / $n;
          print pack("s<", int(9000 * $fade * sin(2 * 3.14159265358979 * $f * $i / $rate)));
        }
      }' | lame --quiet -r -s 44.1 --bitwidth 16 --signed --little-endian -m m -b 64 - "$song.tmp" 2>/dev/null \
      && mv "$song.tmp" "$song" || { rm -f "$song.tmp"; echo "demo game: could not make the menu song" >&2; }
  else
    echo "demo game: lame not found, the demo has no menu song" >&2
  fi
fi
