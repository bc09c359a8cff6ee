#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The SPDX licence line at the top of every file the project wrote: sources, scripts, CMake files
# and the packaging templates that have a comment form. Data files (test inputs, seeds, the stock
# scheme texts, translations, pictures) and documents carry none.
#
#   scripts/spdx-lines.sh [check]   lists every such file without its line; exits 1 when there is one
#   scripts/spdx-lines.sh add       puts the line into every such file that lacks it
#
# The files are the repository's (tracked, and new ones not ignored); outside a git work tree, every
# file under the tree except build folders. The line is the file's first, or its second after a
# "#!" line or an XML declaration, in the file's own comment form.
set -euo pipefail
cd "$(dirname "$0")/.."
mode="${1:-check}"
case "$mode" in
  check | add) ;;
  *) echo "usage: $0 [check|add]" >&2; exit 2 ;;
esac

project_licence=GPL-3.0-or-later

# The files of the tree, relative to its root.
tree_files() {
  if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git ls-files --cached --others --exclude-standard
  else
    find . \( -name .git -o -name 'build' -o -name 'build-*' \) -prune -o -type f -print | sed 's|^\./||'
  fi
}

# The licence line a file must carry, or nothing for a file without one.
line_for() {
  local file="$1" id="$project_licence"
  # AppStream metadata is under a permissive licence of its own (its <metadata_license>).
  case "$file" in *.metainfo.xml.in) id="$(sed -n 's|.*<metadata_license>\(.*\)</metadata_license>.*|\1|p' "$file")" ;; esac
  case "$file" in
    *.cpp | *.h | *.c | *.hpp | *.h.in | *.rc.in) printf '// SPDX-License-Identifier: %s\n' "$id" ;;
    CMakeLists.txt | */CMakeLists.txt | *.cmake | *.sh | *.desktop.in) printf '# SPDX-License-Identifier: %s\n' "$id" ;;
    *.nsi | *.nsh) printf '; SPDX-License-Identifier: %s\n' "$id" ;;
    *.[1-9].in) printf '.\\" SPDX-License-Identifier: %s\n' "$id" ;;
    *.xml.in) printf '<!-- SPDX-License-Identifier: %s -->\n' "$id" ;;
    *)
      # A script without an extension (run.sh's siblings, .ci/run): the "#!" line tells.
      if head -c 2 "$file" | grep -qx '#!'; then printf '# SPDX-License-Identifier: %s\n' "$id"; fi ;;
  esac
}

# The line number the licence line goes on: after a "#!" line or an XML declaration, else the first.
line_number() {
  local first
  first="$(head -n 1 "$1")"
  case "$first" in
    '#!'* | '<?xml'*) echo 2 ;;
    *) echo 1 ;;
  esac
}

missing=()
while IFS= read -r file; do
  [ -f "$file" ] || continue # deleted but not yet staged
  expected="$(line_for "$file")"
  [ -n "$expected" ] || continue
  at="$(line_number "$file")"
  [ "$(sed -n "${at}p" "$file")" = "$expected" ] && continue
  if [ "$mode" = add ]; then
    if [ "$at" -eq 1 ]; then
      { printf '%s\n' "$expected"; cat "$file"; } >"$file.spdx"
    else
      { head -n 1 "$file"; printf '%s\n' "$expected"; tail -n +2 "$file"; } >"$file.spdx"
    fi
    chmod --reference="$file" "$file.spdx"
    mv "$file.spdx" "$file"
    echo "added: $file"
  else
    missing+=("$file")
  fi
done < <(tree_files | LC_ALL=C sort)

if [ ${#missing[@]} -gt 0 ]; then
  echo "Without the line \"SPDX-License-Identifier: <licence>\" at the top (scripts/spdx-lines.sh add puts it in):"
  printf '  %s\n' "${missing[@]}"
  exit 1
fi
[ "$mode" = add ] || echo "every source, script and CMake file carries its SPDX licence line"
