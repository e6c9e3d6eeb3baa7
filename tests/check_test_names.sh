#!/usr/bin/env bash
# Test files are named after the code they cover with "_test" (listing_test.cpp),
# fuzz targets after the code they feed with "_fuzz" (tests/fuzz/glyphs_fuzz.cpp).
# Usage: check_test_names.sh SOURCE_DIR   fails on a test file named otherwise
#        check_test_names.sh --self-test  shows that a wrong name is caught
set -euo pipefail

check() {
    local root=$1 wrong
    # every test program's sources; the shared helpers in tests/support are none
    wrong=$(find "$root/tests" "$root/assets/tests" -name '*.cpp' -not -path '*/tests/support/*' \
        -not -name '*_test.cpp' -not -path '*/tests/fuzz/*_fuzz.cpp' 2>/dev/null | sort)
    if [[ -n $wrong ]]; then
        echo "check_test_names: test files are named <covered code>_test.cpp (fuzz targets tests/fuzz/<code>_fuzz.cpp); rename:" >&2
        echo "$wrong" >&2
        return 1
    fi
}

self_test() {
    local tree
    tree=$(mktemp -d)
    trap 'rm -rf "$tree"' RETURN
    mkdir -p "$tree/tests/model" "$tree/tests/support" "$tree/tests/fuzz" "$tree/assets/tests"
    touch "$tree/tests/model/listing_test.cpp" "$tree/tests/support/app_fixture.cpp" "$tree/assets/tests/assets_test.cpp" \
        "$tree/tests/fuzz/glyphs_fuzz.cpp"
    check "$tree" 2>/dev/null || { echo "check_test_names: a well-named tree failed" >&2; return 1; }
    local wrong
    for wrong in tests/model/test_listing.cpp assets/tests/test_assets.cpp tests/model/listing_fuzz.cpp; do
        touch "$tree/$wrong"
        if check "$tree" 2>/dev/null; then
            echo "check_test_names: not caught: $wrong" >&2
            return 1
        fi
        rm "$tree/$wrong"
    done
}

if [[ ${1:-} == --self-test ]]; then
    self_test
else
    check "${1:?source directory}"
fi
