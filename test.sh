#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds Paletrix and runs every test (GUI tests headless).
set -euo pipefail
cd "$(dirname "$0")"

./scripts/install-deps.sh

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --parallel "$(nproc)"

export QT_QPA_PLATFORM=offscreen
# A test that times out runs once more: Qt's GStreamer backend can, rarely and only under load,
# deadlock in the song player's tests (the wait for a loaded file bounds most of it, not all); a
# test that hangs again still fails.
ctest --test-dir build --output-on-failure --parallel "$(nproc)" --repeat after-timeout:2
