#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test through ctest in a
# virtual display with Mesa's software OpenGL (colours read back are exact).
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh

export LIBGL_ALWAYS_SOFTWARE=1
export QT_QPA_PLATFORM=xcb
xvfb-run -a -s "-screen 0 1920x1200x24" ctest --test-dir build --output-on-failure "$@"
