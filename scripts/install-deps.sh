#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages Paletrix needs to build, run and test.
# Idempotent: when every package is present nothing is installed and apt is not touched.
set -euo pipefail

packages=(
  cmake make g++
  qt6-base-dev qt6-multimedia-dev qt6-tools-dev qt6-l10n-tools
  libgtest-dev libgmock-dev libbenchmark-dev libstb-dev
  pkgconf libmpg123-dev libzip-dev gstreamer1.0-plugins-base gstreamer1.0-plugins-good lame
  fonts-wine fonts-dejavu-core
  qt6-translations-l10n desktop-file-utils appstream
  "$@"
)

missing=()
for pkg in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$pkg")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing missing packages: ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  sudo_cmd=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
