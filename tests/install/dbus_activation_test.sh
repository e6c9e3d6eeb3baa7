#!/usr/bin/env bash
# "Show in folder" asked of a session bus on which no Orvanto runs: the bus
# finds the build tree's D-Bus service file, starts the program, and the
# program answers the call (gdbus, as browsers and editors call it) and owns
# the name from then on. A private bus of the test's own, so nothing of the
# machine's is seen or touched.
# Usage: dbus_activation_test.sh BUILD_DIR
set -euo pipefail
build=$1
[ -n "${DISPLAY:-}" ] || { echo "no display: skipped"; exit 77; }
command -v dbus-daemon >/dev/null && command -v gdbus >/dev/null || { echo "no dbus-daemon or gdbus: skipped"; exit 77; }

scratch=$(mktemp -d)
daemon=
address=
name=org.freedesktop.FileManager1
# The process that owns the name on the private bus, if any.
owner() {
    gdbus call --address "$address" --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus \
        --method org.freedesktop.DBus.GetConnectionUnixProcessID $name 2>/dev/null | sed -n 's/^(uint32 \([0-9]*\),)$/\1/p'
}
cleanup() {
    # The program the bus started, also when a step failed on the way.
    [ -n "${program:-}" ] || [ -z "$address" ] || program=$(owner)
    [ -z "${program:-}" ] || kill "$program" 2>/dev/null || true
    [ -z "$daemon" ] || kill "$daemon" 2>/dev/null || true
    rm -rf "$scratch"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cat > "$scratch/bus.conf" <<CONF
<busconfig><type>session</type><listen>unix:dir=$scratch</listen>
<servicedir>$build/share/dbus-1/services</servicedir>
<policy context="default"><allow send_destination="*" eavesdrop="true"/><allow eavesdrop="true"/>
<allow own="*"/></policy></busconfig>
CONF
dbus-daemon --config-file="$scratch/bus.conf" --nofork --print-address=1 > "$scratch/address" &
daemon=$!
for _ in $(seq 50); do [ -s "$scratch/address" ] && break; sleep 0.1; done
address=$(head -n 1 "$scratch/address")
[ -n "$address" ] || fail "the private bus did not start"

mkdir "$scratch/a folder"
touch "$scratch/a folder/an item"
reply=$(gdbus call --address "$address" --timeout 60 --dest $name --object-path /org/freedesktop/FileManager1 \
    --method $name.ShowItems "['file://$scratch/a%20folder/an%20item']" "") || fail "ShowItems was not answered"
[ "$reply" = "()" ] || fail "ShowItems answered $reply"

program=$(owner)
[ -n "$program" ] || fail "nobody owns $name"
started=$(readlink -f "/proc/$program/exe")
[ "$started" = "$(readlink -f "$build/bin/orvanto")" ] || fail "the bus started $started"
echo "the bus started $started (pid $program) for ShowItems"
