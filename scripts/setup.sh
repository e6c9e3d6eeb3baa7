#!/usr/bin/env bash
# Installs the Debian packages Orvanto needs that are missing, then
# configures and builds into build/. Used by run.sh and test.sh.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev qt6-tools-dev qt6-l10n-tools libgl-dev libglu1-mesa-dev libgl1-mesa-dri libxcb1-dev
  libgtest-dev libbenchmark-dev
  xvfb xauth openbox imagemagick fonts-dejavu-core fonts-liberation2
  hershey-fonts-data qt6-translations-l10n libx11-6 libxtst6
  shared-mime-info desktop-file-utils appstream dpkg-dev file x11-utils
)

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
ninja -C build
