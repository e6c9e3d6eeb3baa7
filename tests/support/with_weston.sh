#!/usr/bin/env bash
# Runs a command as a client of a Wayland compositor of its own (Debian's
# weston), with a runtime directory (0700) and a socket of its own; weston
# is stopped and the directory removed at the end. By default weston runs
# in an X window (its X11 back end) on an X server of its own (Xvfb), with
# a seat that this X server's keys and clicks drive (XTest); with --headless
# it runs without a display and without a seat. --scale N gives its screen
# N device pixels a logical one. weston-screenshooter may grab its screen.
# The X server is weston's alone: on a shared one, the keys reach weston's
# window only while the X input focus follows the pointer, and other X
# clients move that focus (a focus given to a window that has since gone,
# without a window to revert to, leaves it on no window at all, and X then
# drops every key), open windows under the pointer and lock modifiers.
# Usage: with_weston.sh [--headless] [--scale N] COMMAND...
# The command gets WAYLAND_DISPLAY, XDG_RUNTIME_DIR, QT_QPA_PLATFORM=wayland,
# ORVANTO_TEST_WESTON_SCALE and, on the X11 back end, DISPLAY (weston's X
# server) and ORVANTO_TEST_WESTON_WINDOW: where weston's screen lies on the
# X screen ("x,y,width,height").
# Exits 77 (skipped) with the reason where weston cannot start.
set -euo pipefail

skip() { echo "with_weston: skipped: $*" >&2; exit 77; }

backend=x11 scale=1
while [[ $# -gt 0 ]]; do
    case $1 in
    --headless) backend=headless; shift ;;
    --scale) scale=$2; shift 2 ;;
    *) break ;;
    esac
done
command -v weston >/dev/null || skip "weston is not installed"
command -v weston-screenshooter >/dev/null || skip "weston-screenshooter is not installed"
command -v dbus-run-session >/dev/null || skip "dbus-run-session is not installed"
if [[ $backend == x11 ]]; then
    command -v Xvfb >/dev/null || skip "Xvfb is not installed"
    command -v xwininfo >/dev/null || skip "xwininfo is not installed"
fi

runtime=$(mktemp -d /tmp/orvanto-wayland.XXXXXX)
chmod 700 "$runtime"
socket=orvanto-test-$$
weston_pid= x_pid=
cleanup() {
    for pid in $weston_pid $x_pid; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    rm -rf "$runtime"
}
trap cleanup EXIT

# weston's X server picks a free display number and writes it once it takes
# connections; its screen holds weston's window and room beside it.
if [[ $backend == x11 ]]; then
    Xvfb -displayfd 3 -screen 0 1920x1200x24 -nolisten tcp 3>"$runtime/x-display" 2>"$runtime/x.log" &
    x_pid=$!
    for _ in $(seq 100); do
        [[ -s $runtime/x-display ]] && break
        kill -0 "$x_pid" 2>/dev/null || break
        sleep 0.1
    done
    [[ -s $runtime/x-display ]] || { tail -5 "$runtime/x.log" >&2; skip "Xvfb did not start"; }
    export DISPLAY=:$(cat "$runtime/x-display")
fi

# Its screen fits the X screen also at twice the density.
width=$((1600 / scale)) height=$((1150 / scale))
XDG_RUNTIME_DIR=$runtime weston --backend="$backend-backend.so" --use-pixman --debug --no-config \
    --idle-time=0 --socket="$socket" --width="$width" --height="$height" --scale="$scale" \
    >"$runtime/weston.log" 2>&1 &
weston_pid=$!
for _ in $(seq 100); do
    [[ -S $runtime/$socket ]] && break
    kill -0 "$weston_pid" 2>/dev/null || break
    sleep 0.1
done
if [[ ! -S $runtime/$socket ]]; then
    tail -5 "$runtime/weston.log" >&2
    skip "weston did not start"
fi

export XDG_RUNTIME_DIR=$runtime WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland ORVANTO_TEST_WESTON_SCALE=$scale
# Qt draws the windows' frames, whatever the calling session turned off.
unset QT_WAYLAND_DISABLE_WINDOWDECORATION
if [[ $backend == x11 ]]; then
    window=
    for _ in $(seq 50); do
        window=$(xwininfo -root -tree | awk '/"Weston Compositor/ { print $1; exit }')
        [[ -n $window ]] && break
        sleep 0.1
    done
    [[ -n $window ]] || skip "weston's window did not appear"
    ORVANTO_TEST_WESTON_WINDOW=$(xwininfo -id "$window" | awk '/Absolute upper-left X/ { x = $4 }
        /Absolute upper-left Y/ { y = $4 } /Width:/ { w = $2 } /Height:/ { h = $2 } END { print x "," y "," w "," h }')
    export ORVANTO_TEST_WESTON_WINDOW
fi
# Its desktop shell (panel and background) comes up before the first client.
sleep 1
# The command has a session bus of its own, which ends with it: the
# program starts no bus for the display itself (libdbus forks a helper for
# that, which can hang in a process of several threads under the address
# sanitizer), and nothing of another session's bus is seen.
status=0
dbus-run-session -- "$@" || status=$?
exit $status
