#!/usr/bin/env bash
# Packs the finished build with scripts/build-deb.sh, checks what it holds,
# that its dependencies were computed and agree with the project's list of
# packages, that lintian finds no error, no warning and none of its
# hardening or stripping remarks in it, unpacks it into a scratch root and
# starts the program installed there in the display of the test run: it must
# find its data files and draw its first frames as the program of the build
# tree does (and, without its data, visibly not).
# Usage: package_test.sh SOURCE_DIR BUILD_DIR BUILT_PROGRAM
set -euo pipefail
source_dir=$1
build_dir=$2
reference=$3
[ -n "${DISPLAY:-}" ] || { echo "no display: skipped"; exit 77; }

scratch=$(mktemp -d)
started=()
cleanup() {
    for pid in "${started[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$scratch"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

deb=$("$source_dir/scripts/build-deb.sh" "$scratch/out" "$build_dir" | tail -n 1)
[ -f "$deb" ] || fail "no package made"

# What the package holds: the program, its data, the desktop files, the icon
# at every size; nothing outside /usr and no test or build tool.
dpkg-deb -c "$deb" | awk '{print $6}' > "$scratch/files"
expected=(./usr/bin/orvanto ./usr/share/applications/orvanto.desktop
    ./usr/share/metainfo/io.github.orvanto.orvanto.metainfo.xml
    ./usr/share/icons/hicolor/scalable/apps/orvanto.svg
    ./usr/share/orvanto/about.bmp ./usr/share/orvanto/bitmaps/sea2.bmp
    ./usr/share/orvanto/toolbar/top.bmp ./usr/share/orvanto/Pismo/shape65.orvf
    ./usr/share/man/man1/orvanto.1.gz ./usr/share/doc/orvanto/changelog.gz
    ./usr/share/doc/orvanto/copyright
    ./usr/share/dbus-1/services/io.github.orvanto.orvanto.FileManager1.service)
for size in 16 22 24 32 48 64 128 256; do
    expected+=("./usr/share/icons/hicolor/${size}x${size}/apps/orvanto.png")
done
for file in "${expected[@]}"; do
    grep -qxF "$file" "$scratch/files" || fail "the package lacks $file"
done
if grep -v -e '^\./$' -e '^\./usr/' "$scratch/files"; then fail "files outside /usr"; fi
if grep -e 'test_' -e 'bench_' -e 'assetgen' -e 'icongen' "$scratch/files"; then fail "build tools packaged"; fi

# Dependencies come from dpkg-shlibdeps (versioned library packages) and
# name the packages of the list's [depends], first alternatives counting;
# Recommends are the list's [recommends] and [recommends-only].
depends=$(dpkg-deb -f "$deb" Depends)
for library in 'libc6 (>= ' 'libqt6widgets6 (>= ' 'libqt6gui6 (>= ' 'libqt6core6 (>= '; do
    [[ $depends == *"$library"* ]] || fail "Depends lacks $library: $depends"
done
names_of_field() { dpkg-deb -f "$deb" "$1" | tr ',' '\n' | sed 's/|.*//; s/(.*//; s/ //g' | grep . | sort; }
listed() { "$source_dir/scripts/debian-packages.sh" "$@" | sort; }
compare_field() {
    local field=$1 package_alone list_alone
    shift
    package_alone=$(comm -23 <(names_of_field "$field") <(listed "$@") | paste -sd ' ')
    list_alone=$(comm -13 <(names_of_field "$field") <(listed "$@") | paste -sd ' ')
    [ -z "$package_alone$list_alone" ] || fail "the package's $field and the sections $* of" \
        "scripts/debian-packages.txt differ: only the package has ${package_alone:-none}," \
        "only the list ${list_alone:-none}"
}
compare_field Depends depends
compare_field Recommends recommends recommends-only

# lintian, as an unprivileged user when run as root (as lintian asks), from
# the scratch directory: that user may not enter the build directory when
# the checkout lies below one only its owner may enter (a home directory of
# mode 0700, root's home, mktemp -d).
chmod a+rx "$scratch" "$scratch/out"
as_user=()
[ "$(id -u)" -ne 0 ] || as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups env HOME=/tmp)
report=$(cd "$scratch" && "${as_user[@]}" lintian --display-info "$deb" 2>&1) || true
if grep -E '^[EW]: |^I: [^ ]+ (hardening-|binary-has-unneeded-section|unstripped-binary)' <<<"$report"; then
    fail "lintian: $report"
fi
grep -vE '^[NIPXO]: ' <<<"$report" | grep . && fail "lintian did not run: $report"

root=$scratch/root
dpkg-deb -x "$deb" "$root"
program=$root/usr/bin/orvanto
if command -v appstreamcli >/dev/null; then appstreamcli validate-tree --no-net "$root"; fi
service=$root/usr/share/dbus-1/services/io.github.orvanto.orvanto.FileManager1.service
grep -qxF 'Name=org.freedesktop.FileManager1' "$service" || fail "the D-Bus service file names another service"
grep -qxF 'Exec=/usr/bin/orvanto' "$service" || fail "the D-Bus service file starts another program"
title=$("$program" --version)
[ "$title" = "$("$reference" --version)" ] || fail "installed --version says $title"

# Starts a program (with the arguments after the first three) in an empty
# working directory, waits until its window shows the textured scene (or for
# at most $3 seconds) and saves the window; its output goes to $2.log.
colours_of_scene() { convert "$1" -crop 900x500+60+120 +repage -format '%k' info:; }
shoot() {
    local program=$1 shot=$2 window="" deadline=$((SECONDS + $3))
    shift 3
    (cd "$scratch" && exec "$program" "$@" >"$shot.log" 2>&1) &
    started+=($!)
    while [ $SECONDS -lt $deadline ]; do
        if [ -z "$window" ]; then
            window=$(xwininfo -name "$title" 2>/dev/null | awk '/Window id:/ {print $4}') || true
        fi
        if [ -n "$window" ] && timeout 10 import -window "$window" "$shot" 2>/dev/null \
            && [ "$(colours_of_scene "$shot")" -ge 200 ]; then
            break
        fi
        sleep 0.5
    done
    [ -n "$window" ] || fail "$program opened no window: $(cat "$shot.log")"
    kill "${started[-1]}"
    wait "${started[-1]}" || true
    # The X server destroys the window of a program that has gone a moment
    # later; the next program's window must not be taken for this one.
    for _ in $(seq 40); do
        xwininfo -id "$window" >/dev/null 2>&1 || return 0
        sleep 0.25
    done
    fail "the window of $program stays after it ended"
}
# The menu, the toolbar with its pictures and the path panel: the top 52
# rows, clear of the moving scene below them.
top_rows_differ() {
    convert "$1" -crop 1024x52+0+0 +repage "$1.top.png"
    convert "$2" -crop 1024x52+0+0 +repage "$2.top.png"
    [ "$(compare -metric AE "$1.top.png" "$2.top.png" null: 2>&1)" != 0 ]
}

shoot "$reference" "$scratch/reference.png" 60
# A missing directory is told and the program starts at the drive level.
shoot "$program" "$scratch/installed.png" 60 "$scratch/missing"
grep -qF "orvanto: „$scratch/missing“ neexistuje; začínam výberom disku." "$scratch/installed.png.log" \
    || fail "no message about the missing directory: $(cat "$scratch/installed.png.log")"
[ "$(colours_of_scene "$scratch/installed.png")" -ge 200 ] || fail "the installed program drew no textured scene"
if top_rows_differ "$scratch/reference.png" "$scratch/installed.png"; then fail "the installed toolbar differs"; fi

# The same program without its data files shows neither: the checks above
# do tell them apart.
mv "$root/usr/share/orvanto" "$root/usr/share/orvanto.away"
shoot "$program" "$scratch/without-data.png" 8
[ "$(colours_of_scene "$scratch/without-data.png")" -lt 200 ] || fail "a scene without data looks textured"
top_rows_differ "$scratch/reference.png" "$scratch/without-data.png" || fail "a toolbar without pictures looks the same"
echo "package $(basename "$deb"): contents, dependencies and first frames as built"
