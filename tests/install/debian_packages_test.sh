#!/usr/bin/env bash
# The one list of Debian packages (scripts/debian-packages.txt) reads: every
# line is a section or a package name Debian allows, no package is listed
# twice, and every section the set-up asks for is there; a section that is
# not, and a line that is no package, are refused. (The package test checks
# the [depends] and [recommends] sections against the built package.)
# Usage: debian_packages_test.sh SCRIPTS_DIR
set -euo pipefail
scripts=$1
fail() { echo "FAIL: $*" >&2; exit 1; }

all=$("$scripts/debian-packages.sh" all) || fail "the list does not read"
[ -n "$all" ] || fail "the list names no package"
if grep -vE '^[a-z0-9][a-z0-9+.-]+$' <<<"$all"; then fail "no Debian package names"; fi
duplicates=$(sort <<<"$all" | uniq -d)
[ -z "$duplicates" ] || fail "listed twice: $duplicates"

# Every section a task of scripts/setup.sh installs is there, each with a
# package; every other section is [recommends-only], which no task installs.
sections=$(sed -n 's/.*sections=(\([^)]*\)).*/\1/p' "$scripts/setup.sh" | tr ' ' '\n' | sort -u)
[ -n "$sections" ] || fail "scripts/setup.sh asks for no section"
for section in $sections; do
    listed=$("$scripts/debian-packages.sh" "$section") || fail "no section [$section]"
    [ -n "$listed" ] || fail "section [$section] is empty"
done
in_file=$(sed -n 's/^\[\([a-z-]*\)\].*/\1/p' "$scripts/debian-packages.txt" | sort -u)
uninstalled=$(comm -23 <(echo "$in_file") <(echo "$sections") | tr '\n' ' ')
[ "$uninstalled" = "recommends-only " ] || fail "sections no task installs: $uninstalled"

# A list with a mistake is refused, not read in part.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cp "$scripts/debian-packages.sh" "$scratch/"
printf '[build]\ng++\n' > "$scratch/debian-packages.txt"
[ "$("$scratch/debian-packages.sh" build)" = g++ ] || fail "a good list is not read"
if "$scratch/debian-packages.sh" build nosuchsection >/dev/null 2>&1; then fail "an unknown section is accepted"; fi
printf 'g++\n[build]\ncmake ninja-build\n' > "$scratch/debian-packages.txt"
if "$scratch/debian-packages.sh" build >/dev/null 2>&1; then fail "a malformed list is accepted"; fi
echo "debian-packages.txt: $(wc -l <<<"$all") packages in sections$(echo "" $sections)"
