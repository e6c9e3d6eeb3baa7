#!/usr/bin/env bash
# Builds the Debian package of Orvanto: the tree is built into build/ (by
# scripts/setup.sh, which installs what is missing), then CPack's DEB
# generator installs it into a staging root under /usr and computes the
# dependencies with dpkg-shlibdeps.
# Usage: scripts/build-deb.sh [OUTPUT_DIR]   (default build/package)
# Prints the path of the package it made.
set -euo pipefail
cd "$(dirname "$0")/.."
out=$(realpath -m "${1:-build/package}")
scripts/setup.sh >&2
mkdir -p "$out"
cpack --config build/CPackConfig.cmake -B "$out" >&2
ls "$out"/orvanto_*.deb
