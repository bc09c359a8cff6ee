#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every translation file is complete and matches the program's texts: lupdate run over the sources
# into a copy of each file finds no new text (it would be "unfinished") and no text the sources no
# longer have (it would be "vanished" or "obsolete"), and the file itself has none of those either.
# Usage: check_translations.sh LUPDATE SOURCE_FOLDER TS_FILE...
set -euo pipefail
lupdate=$1
sources=$2
shift 2

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
for ts in "$@"; do
  name=$(basename "$ts")
  if grep -nE 'type="(unfinished|vanished|obsolete)"' "$ts"; then
    echo "FAIL: $name has unfinished, vanished or obsolete entries (above)"
    failed=1
  fi
  cp "$ts" "$work/$name"
  "$lupdate" -silent -locations none "$sources" -ts "$work/$name"
  if grep -nE 'type="(unfinished|vanished|obsolete)"' "$work/$name"; then
    echo "FAIL: $name does not match the texts of the sources (lines above, after lupdate)"
    failed=1
  fi
  # The same number of messages before and after: no text is missing from either side.
  before=$(grep -c '<message>' "$ts")
  after=$(grep -c '<message>' "$work/$name")
  if [ "$before" -ne "$after" ]; then
    echo "FAIL: $name has $before texts, the sources $after"
    failed=1
  fi
  echo "$name: $before texts"
done
exit $failed
