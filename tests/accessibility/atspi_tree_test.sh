#!/usr/bin/env bash
# The program as a screen reader reads it over AT-SPI, a second program on
# the accessibility bus: the scene is a list whose child is the current
# object with its description, the arrow keys change it, and both toolbars
# and the status panels are named.
# Usage: atspi_tree_test.sh PROGRAM   (under with_atspi_bus.sh and a display)
set -euo pipefail
program=$1
here=$(dirname "$0")
dir=$(mktemp -d)
trap 'kill $app 2>/dev/null || true; rm -rf "$dir"' EXIT
touch "$dir/alpha.txt"
LC_ALL=C.UTF-8 LANGUAGE= "$program" "$dir" >/dev/null 2>&1 &
app=$!
client() { /usr/bin/python3 "$here/atspi_client.py" Orvanto "$@"; }
fail() { echo "atspi_tree_test: $*" >&2; exit 1; }

current=$(client current "3D scéna") || fail "no scene list in the tree"
[[ $(sed -n 1p <<<"$current") == ".." ]] || fail "the current object reads: $current"
[[ $(sed -n 2p <<<"$current") == "nadradený adresár, "*", bez atribútov, neoznačený" ]] \
    || fail "its description reads: $(sed -n 2p <<<"$current")"
client press label "Čas" Right || fail "cannot press keys in the window"
for _ in $(seq 20); do
    current=$(client current "3D scéna")
    [[ $(sed -n 1p <<<"$current") == "alpha.txt" ]] && break
    sleep 0.25
done
[[ $(sed -n 1p <<<"$current") == "alpha.txt" ]] || fail "after Right the current object reads: $current"
tree=$(client tree)
for name in "Nástroje zobrazenia" "Príkazy a pohyb"; do
    grep -q $'\ttool bar\t'"$name"$'\t' <<<"$tree" || fail "no tool bar named $name"
done
grep -q $'\tlabel\tČas\t' <<<"$tree" || fail "no status panel named Čas"
echo "atspi_tree_test: the scene, its current object after an arrow key, the toolbars and the panels read as they should"
