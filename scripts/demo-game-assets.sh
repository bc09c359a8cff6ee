#!/usr/bin/env bash
# Puts the demo game's pictures and song into the demo install given as $1.
# The menu background tiles, the panel icon and the menu song are added here as the editor
# learns to show and change them; the scheme files are left to the editor itself.
set -euo pipefail
game="$1"
[ -d "$game/cstrike/resource" ] || { echo "not a demo game: $game" >&2; exit 1; }
