#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test through ctest in a
# virtual display with Mesa's software OpenGL (colours read back are exact);
# then runs the program's tests again built with AddressSanitizer and
# UndefinedBehaviorSanitizer (build-asan/).
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh

export LIBGL_ALWAYS_SOFTWARE=1
export QT_QPA_PLATFORM=xcb
# Each pass has a session bus of its own, which ends with it. Without one,
# every program the tests start would have libdbus start a bus for the X
# display, forking a helper from a process of several threads: under the
# address sanitizer that child can hang for good on a lock another thread
# held at the fork.
xvfb-run -a -s "-screen 0 1920x1200x24" dbus-run-session -- ctest --test-dir build --output-on-failure "$@"

# The checks of scripts, texts and the package read no code of ours that
# the sanitizers could watch: they run once, above.
scripts/setup-sanitized.sh
LSAN_OPTIONS="suppressions=$PWD/tests/sanitizer_suppressions.txt" \
  xvfb-run -a -s "-screen 0 1920x1200x24" dbus-run-session -- ctest --test-dir build-asan --output-on-failure \
  -E '^(layers|layers_check_catches_violations|translations|translations_check_catches_missing|test_names|test_names_check_catches_others|desktop_files|manual_page|debian_packages|package)$' "$@"
