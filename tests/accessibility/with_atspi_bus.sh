#!/usr/bin/env bash
# Runs a command on a session bus of its own with the accessibility bus
# running and Qt's AT-SPI bridge on, as on a desktop with a screen reader.
# Usage: with_atspi_bus.sh COMMAND...
set -euo pipefail
if [[ -z ${ORVANTO_ATSPI_SESSION:-} ]]; then
    ORVANTO_ATSPI_SESSION=1 exec dbus-run-session -- "$0" "$@"
fi
/usr/libexec/at-spi-bus-launcher --launch-immediately &
launcher=$!
trap 'kill $launcher 2>/dev/null || true' EXIT
for _ in $(seq 50); do
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
        >/dev/null 2>&1 && break
    sleep 0.1
done
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$@"
