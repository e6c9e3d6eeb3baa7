#!/usr/bin/env bash
# The include rules of the layers (docs/architecture.md, "Who may call
# whom"): each folder includes only itself and the folders below it.
#   platform/  nothing of ours
#   model/     platform/
#   fileops/   platform/
#   view3d/    model/, platform/
#   panel/     model/, fileops/, platform/
#   app/       every folder
# Usage: check_layers.sh SOURCE_DIR   checks the tree, fails on a violation
#        check_layers.sh --self-test  shows that every forbidden pair is caught
#                                     and every allowed one passes
set -euo pipefail

# folder whose files are checked, and the folders they must not include
rules=("platform:model|fileops|view3d|panel|app" "model:fileops|view3d|panel|app"
    "fileops:model|view3d|panel|app" "view3d:fileops|panel|app" "panel:view3d|app")

check() {
    local root=$1 found=0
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

# The folders each folder may include besides itself, as docs/architecture.md
# lists them; the self-test holds the rules above against it, pair by pair.
allowed=("platform:" "model:platform" "fileops:platform" "view3d:model platform"
    "panel:model fileops platform" "app:platform model fileops view3d panel")

self_test() {
    local tree
    tree=$(mktemp -d)
    trap 'rm -rf "$tree"' RETURN
    local folders=(platform model fileops view3d panel app) entry dir other
    mkdir -p "${folders[@]/#/$tree/}"
    check "$tree" >/dev/null 2>&1 || { echo "check_layers: an empty tree failed" >&2; return 1; }
    for entry in "${allowed[@]}"; do
        dir=${entry%%:*}
        for other in "${folders[@]}"; do
            [[ $other == "$dir" ]] && continue
            local may=0 violation
            [[ " ${entry#*:} " == *" $other "* ]] && may=1
            # a source and a header, the directive written both ways
            for violation in "$dir/a.cpp:#include \"$other/x.h\"" "$dir/b.h:  #  include <$other/y.h>"; do
                local file=${violation%%:*}
                echo "${violation#*:}" >"$tree/$file"
                if check "$tree" >/dev/null 2>&1; then
                    [[ $may == 1 ]] || { echo "check_layers: not caught: $file: ${violation#*:}" >&2; return 1; }
                else
                    [[ $may == 0 ]] || { echo "check_layers: refused an allowed include: $file: ${violation#*:}" >&2; return 1; }
                fi
                rm "$tree/$file"
            done
        done
    done
}

if [[ ${1:-} == --self-test ]]; then
    self_test
else
    check "${1:?source directory}"
fi
