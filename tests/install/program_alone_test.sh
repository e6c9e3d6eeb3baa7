#!/usr/bin/env bash
# What `ninja orvanto` builds (run.sh and the package build nothing else):
# the program with its data, icons and translations, and no test program,
# benchmark or GoogleTest among them.
# Usage: program_alone_test.sh BUILD_DIR
set -euo pipefail
build_dir=$1
fail() { echo "FAIL: $*" >&2; exit 1; }

inputs=$(ninja -C "$build_dir" -t inputs orvanto) || fail "ninja cannot tell what orvanto needs"
for needed in assets/orvanto_data assets/orvanto_icons translations/orvanto_lrelease; do
    grep -qxF "$needed" <<<"$inputs" || fail "building orvanto does not build $needed"
done
if grep -E '(^|/)(test_|bench_)|gtest|/tests/' <<<"$inputs"; then
    fail "building orvanto builds tests or benchmarks"
fi
echo "ninja orvanto: $(grep -c '\.o$' <<<"$inputs") objects, no test or benchmark"
