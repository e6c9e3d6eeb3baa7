#!/usr/bin/env bash
# Installs the Debian packages a task needs that are missing (the sections
# of scripts/debian-packages.txt), then configures and builds into build/.
#   scripts/setup.sh           everything: every task's packages, every target
#                              (test.sh)
#   scripts/setup.sh program   the program and its data (run.sh)
#   scripts/setup.sh package   the program and its data, and what packing
#                              needs (scripts/build-deb.sh)
set -euo pipefail
cd "$(dirname "$0")/.."

case "${1:-all}" in
    all) sections=(build depends recommends run package test); targets=() ;;
    program) sections=(build depends recommends run); targets=(orvanto) ;;
    package) sections=(build depends recommends package); targets=(orvanto) ;;
    *) echo "usage: $0 [all|program|package]" >&2; exit 2 ;;
esac

packages=$(scripts/debian-packages.sh "${sections[@]}")
missing=()
for package in $packages; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  # Several checkouts may set up at once: wait for another install to end.
  lock=(-o DPkg::Lock::Timeout=900)
  "${sudo_cmd[@]}" apt-get "${lock[@]}" update -qq
  "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get "${lock[@]}" install -y -qq --no-install-recommends "${missing[@]}"
fi

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
ninja -C build "${targets[@]}"
