#!/usr/bin/env bash
# The desktop entry passes desktop-file-validate with nothing worse than a
# hint, and names the program, the command line and the icon it is made
# for; the AppStream metainfo passes `appstreamcli validate --pedantic`
# without a single remark (not even a pedantic one) where that is installed
# (exit 77, skipped, where it is not), and says who may see the program.
# Usage: desktop_files_test.sh DESKTOP_DIR ICONS_DIR
set -euo pipefail
desktop_dir=$1
icons_dir=$2
entry=$desktop_dir/orvanto.desktop
fail() { echo "FAIL: $*" >&2; exit 1; }

report=$(desktop-file-validate "$entry" 2>&1) || fail "$report"
if grep -v ': hint: ' <<<"$report" | grep .; then fail "desktop-file-validate warns"; fi
for line in 'Exec=orvanto %U' 'MimeType=inode/directory;' 'Categories=System;FileManager;' 'Icon=orvanto'; do
    grep -qxF "$line" "$entry" || fail "$entry lacks $line"
done
grep -q '^Comment=.' "$entry" && grep -q '^Comment\[sk\]=.' "$entry" || fail "$entry lacks a comment"
icon=$(sed -n 's/^Icon=//p' "$entry")
[ -f "$icons_dir/hicolor/48x48/apps/$icon.png" ] || fail "no icon $icon drawn"

if ! command -v appstreamcli >/dev/null; then echo "appstreamcli not installed: skipped"; exit 77; fi
metainfo=$desktop_dir/io.github.orvanto.orvanto.metainfo.xml
grep -q '<content_rating type="oars-1.1"' "$metainfo" || fail "$metainfo has no OARS content rating"
report=$(appstreamcli validate --pedantic --no-net "$metainfo" 2>&1) || fail "$report"
if grep -E '^[EWIP]: ' <<<"$report"; then fail "appstreamcli remarks on $metainfo"; fi
echo "$report"
