#!/usr/bin/env bash
# The include rules of the layers: nothing under model/ includes app/,
# panel/ or view3d/, nothing under platform/ includes model/, nothing under
# fileops/ includes model/, app/, panel/ or view3d/, nothing under view3d/
# includes app/ or panel/, and nothing under panel/ includes app/ or view3d/.
# Usage: check_layers.sh SOURCE_DIR   checks the tree, fails on a violation
#        check_layers.sh --self-test  shows that each rule catches a violation
set -euo pipefail

check() {
    local root=$1 found=0
    # folder whose files are checked, and the folders they must not include
    local rules=("model:app|panel|view3d" "platform:model" "fileops:model|app|panel|view3d" "view3d:app|panel"
        "panel:app|view3d")
    for rule in "${rules[@]}"; do
        local dir=${rule%%:*} banned=${rule#*:}
        [[ -d $root/$dir ]] || continue
        if grep -rnE --include='*.cpp' --include='*.h' "^[[:space:]]*#[[:space:]]*include[[:space:]]*[<\"]($banned)/" \
            "$root/$dir"; then
            echo "check_layers: files under $dir/ include $banned" >&2
            found=1
        fi
    done
    return $found
}

self_test() {
    local tree
    tree=$(mktemp -d)
    trap 'rm -rf "$tree"' RETURN
    mkdir -p "$tree/model" "$tree/platform" "$tree/fileops" "$tree/view3d" "$tree/panel"
    echo '#include "model/listing.h"' >"$tree/model/fine.cpp"
    echo '#include "model/navigator.h"' >"$tree/view3d/fine.cpp"
    echo '#include "fileops/fmattr.h"' >"$tree/panel/fine.cpp"
    check "$tree" >/dev/null 2>&1 || { echo "check_layers: a clean tree failed" >&2; return 1; }
    local violation
    for violation in 'model/a.cpp:#include "app/forma.h"' 'model/b.h:  #  include <panel/fmmanazer.h>' \
        'model/c.cpp:#include "view3d/scene_rules.h"' 'platform/d.cpp:#include "model/direntry.h"' \
        'fileops/e.cpp:#include "model/listing.h"' 'fileops/f.h:#include "app/forma.h"' \
        'view3d/g.cpp:#include "app/forma.h"' 'view3d/h.h:#include <panel/fmmanazer.h>' \
        'panel/i.cpp:#include "app/keyboardhandover.h"' 'panel/j.h:  #include "view3d/labels.h"'; do
        local file=${violation%%:*}
        echo "${violation#*:}" >"$tree/$file"
        if check "$tree" >/dev/null 2>&1; then
            echo "check_layers: not caught: $file: ${violation#*:}" >&2
            return 1
        fi
        rm "$tree/$file"
    done
}

if [[ ${1:-} == --self-test ]]; then
    self_test
else
    check "${1:?source directory}"
fi
