#!/usr/bin/env bash
# Installs what is missing, builds the program and its data (not the tests
# and benchmarks, which ./test.sh builds) and starts Orvanto. Without a
# display it runs in a virtual one for a few seconds and saves
# build/orvanto-screenshot.png.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh program

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec build/bin/orvanto
fi

screenshot=build/orvanto-screenshot.png
xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
  build/bin/orvanto &
  app=$!
  sleep 6
  import -window root "$1"
  kill $app
  wait $app 2>/dev/null || true
' bash "$screenshot"
echo "No display: saved $screenshot"
