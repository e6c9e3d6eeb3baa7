#!/usr/bin/env bash
# Builds the Debian package of Orvanto: the program and its data are built
# into build/ (by scripts/setup.sh, which installs what is missing), then
# CPack's DEB generator installs them into a staging root under /usr, strips
# the program and computes the dependencies with dpkg-shlibdeps.
# Usage: scripts/build-deb.sh [OUTPUT_DIR [BUILD_DIR]]   (default build/package)
# Given a BUILD_DIR, packs that finished build as it stands and builds
# nothing first (the package test, which ctest runs after the build).
# Prints the path of the package it made.
set -euo pipefail
cd "$(dirname "$0")/.."
out=$(realpath -m "${1:-build/package}")
build_dir=${2:-}
if [ -z "$build_dir" ]; then
  scripts/setup.sh package >&2
  build_dir=build
fi
mkdir -p "$out"
cpack --config "$build_dir/CPackConfig.cmake" -B "$out" >&2
ls "$out"/orvanto_*.deb
