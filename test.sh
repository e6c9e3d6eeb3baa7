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
xvfb-run -a -s "-screen 0 1920x1200x24" ctest --test-dir build --output-on-failure "$@"

# The checks of scripts, texts and the package read no code of ours that
# the sanitizers could watch: they run once, above. So does the clipboard
# under a Wayland compositor (`wayland_clipboard`): Qt 6.4's Wayland plugin
# never frees the data a program hands to the clipboard, which the leak
# checker reports at the end; the same commands run sanitized under X. The
# real-key cases (`wayland`) passed ten runs in a row sanitized beside a
# plain run and busy processes, yet lost keys in one later run: they stay
# in the plain pass until that is found.
scripts/setup-sanitized.sh
LSAN_OPTIONS="suppressions=$PWD/tests/sanitizer_suppressions.txt" \
  xvfb-run -a -s "-screen 0 1920x1200x24" ctest --test-dir build-asan --output-on-failure \
  -E '^(layers|layers_check_catches_violations|translations|translations_check_catches_missing|test_names|test_names_check_catches_others|desktop_files|manual_page|debian_packages|package|wayland|wayland_clipboard)$' "$@"
