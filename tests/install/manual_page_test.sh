#!/usr/bin/env bash
# The manual page renders without a groff warning, carries the program's
# version, and lists exactly the options that `orvanto --help` lists.
# Usage: manual_page_test.sh MANUAL_PAGE PROGRAM   (exit 77, skipped, without man)
set -euo pipefail
page=$1
program=$2
fail() { echo "FAIL: $*" >&2; exit 1; }
command -v man >/dev/null || { echo "man not installed: skipped"; exit 77; }

warnings=$(LC_ALL=C.UTF-8 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
[ -z "$warnings" ] || fail "groff warns: $warnings"

version=$("$program" --version)
grep -q "^\.TH ORVANTO 1 [0-9-]* \"$version\"" "$page" || fail "the page's title line lacks \"$version\": $(head -n 1 "$page")"

# The option names at the start of the lines that begin with a dash, as
# help texts and manual pages set them: "-h, --help  text" gives -h, --help.
option_names() {
    awk '$1 ~ /^-/ { for (i = 1; i <= NF && $i ~ /^-[-a-z]*,?$/; ++i) { sub(/,$/, "", $i); print $i } }' | sort
}
help_options=$("$program" --help | option_names)
page_options=$(LC_ALL=C.UTF-8 MANWIDTH=80 man -l -E UTF-8 "$page" 2>/dev/null | col -bx \
    | awk '/^[A-Z]/ { section = $0 } section == "OPTIONS"' | option_names)
[ -n "$help_options" ] || fail "--help lists no option"
[ "$help_options" = "$page_options" ] \
    || fail "the options differ: --help has $(echo $help_options), the page $(echo $page_options)"
echo "manual page: options as --help lists them ($(echo $help_options)), version $version"
