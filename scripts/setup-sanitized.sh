#!/usr/bin/env bash
# Configures and builds the program and its tests with AddressSanitizer and
# UndefinedBehaviorSanitizer into build-asan/; run the suite there with
#   LSAN_OPTIONS=suppressions=$PWD/tests/sanitizer_suppressions.txt \
#       xvfb-run -a dbus-run-session -- ctest --test-dir build-asan
# (on a session bus of its own: docs/decisions.md says why)
# Undefined behaviour stops the program like a memory error, so a test that
# meets it fails.
set -euo pipefail
cd "$(dirname "$0")/.."
sanitizers="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DORVANTO_BENCHMARKS=OFF \
    -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g" -DCMAKE_CXX_FLAGS="$sanitizers" \
    -DCMAKE_EXE_LINKER_FLAGS="$sanitizers" -DCMAKE_SHARED_LINKER_FLAGS="$sanitizers" >/dev/null
ninja -C build-asan
