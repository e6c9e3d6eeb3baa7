#!/usr/bin/env bash
# Fuzzes one parser of outside input with libFuzzer, under AddressSanitizer
# and UndefinedBehaviorSanitizer, in a clang build of its own (build-fuzz/).
#   scripts/fuzz.sh                     lists the targets
#   scripts/fuzz.sh TARGET [SECONDS]    fuzzes TARGET (default 300 s)
# The run starts from the target's seed corpus (tests/fuzz/corpus/TARGET)
# and keeps what it finds in build-fuzz/corpus/TARGET; an input that breaks
# the target is written to build-fuzz/crash-*. Copy such an input (and any
# new input worth keeping) into tests/fuzz/corpus/TARGET: the test
# fuzz_corpus_TARGET then replays it in every run of the suite.
set -euo pipefail
cd "$(dirname "$0")/.."
targets=$(sed -n 's/^set(fuzz_targets \(.*\))$/\1/p' tests/fuzz/CMakeLists.txt)
if [ $# -eq 0 ]; then
    echo "targets: $targets"
    exit 0
fi
target=$1
seconds=${2:-300}
[[ " $targets " == *" $target "* ]] || { echo "unknown target $target; targets: $targets" >&2; exit 2; }

instrument="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++-14 \
    -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g" -DCMAKE_CXX_FLAGS="$instrument" -DORVANTO_FUZZ=ON -DORVANTO_BENCHMARKS=OFF \
    -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
ninja -C build-fuzz "fuzz_$target"

corpus=build-fuzz/corpus/$target
mkdir -p "$corpus"
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
# Qt and the system's libraries are not built for leak checks: only the
# program's own code is fuzzed for leaks through its own tests.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0}
cd build-fuzz
exec "./bin/fuzz_$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -print_final_stats=1 \
    "corpus/$target" "../tests/fuzz/corpus/$target"
