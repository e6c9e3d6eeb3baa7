#!/usr/bin/env bash
# Installs what is missing, builds and starts Orvanto. Without a display it
# runs in a virtual one for a few seconds and saves orvanto-screenshot.png.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec build/bin/orvanto
fi

xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
  build/bin/orvanto &
  app=$!
  sleep 6
  import -window root orvanto-screenshot.png
  kill $app
  wait $app 2>/dev/null || true
'
echo "No display: saved orvanto-screenshot.png"
