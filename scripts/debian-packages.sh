#!/usr/bin/env bash
# Prints the Debian packages of the given sections of
# scripts/debian-packages.txt, one a line, in the order the file lists them;
# "all" stands for every section. Fails on a section the file does not have.
# Usage: scripts/debian-packages.sh SECTION...
set -euo pipefail
list=$(dirname "$0")/debian-packages.txt
[ $# -gt 0 ] || { echo "usage: $0 SECTION..." >&2; exit 2; }

awk -v wanted=" $* " '
    { sub(/#.*/, ""); gsub(/^[ \t]+|[ \t]+$/, "") }
    /^\[[a-z-]+\]$/ {
        section = substr($0, 2, length($0) - 2)
        known[section] = 1
        next
    }
    $0 == "" { next }
    section == "" || NF != 1 { printf "%s:%d: not a section or a package: %s\n", FILENAME, NR, $0 > "/dev/stderr"; bad = 1; next }
    wanted ~ " all " || index(wanted, " " section " ") { print }
    END {
        if (bad) exit 1
        count = split(wanted, names, " ")
        for (i = 1; i <= count; ++i) {
            if (names[i] != "all" && !(names[i] in known)) {
                printf "%s: no section [%s]\n", FILENAME, names[i] > "/dev/stderr"
                exit 1
            }
        }
    }' "$list"
