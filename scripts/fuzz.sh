#!/usr/bin/env bash
# Fuzzes one target with libFuzzer for some minutes: builds it with clang outside the tree, starts
# from seeds made now and from the corpus earlier runs grew, and copies each crash found into
# fuzz/crashers/TARGET/, where the test suite replays it from then on.
#   scripts/fuzz.sh loader|video|settings|state|metadata MINUTES [LIBFUZZER OPTION]...
# The options go to libFuzzer as given (-fork=1 -ignore_crashes=1 carries on past a crash).
# PIXQUILT_FUZZ_BUILD names the build folder; CMAKE_BUILD_PARALLEL_LEVEL limits the build's jobs.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
usage() { echo "usage: $0 loader|video|settings|state|metadata MINUTES [LIBFUZZER OPTION]..." >&2; exit 64; }
[ $# -ge 2 ] || usage
target=$1 minutes=$2
shift 2
case $target in loader | video | settings | state | metadata) ;; *) usage ;; esac
[[ $minutes =~ ^[1-9][0-9]*$ ]] || usage

"$here/scripts/install-deps.sh"
build=${PIXQUILT_FUZZ_BUILD:-$("$here/scripts/build-dir.sh" fuzz)}
CC=clang CXX=clang++ cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DPIXQUILT_TESTS=OFF -DPIXQUILT_FUZZ=ON >/dev/null
cmake --build "$build" --target "fuzz_$target" "fuzz_${target}_replay"

# The corpus lives beside the build and grows from run to run; the seeds are made afresh, so they
# follow the program.
work=$build/fuzz-runs/$target
rm -rf "$work/seeds" "$work/artifacts"
mkdir -p "$work/corpus" "$work/artifacts"
# The HEIF seeds are encoded by x265, which keeps buffers to the end of the process; the code
# under test runs later, in the fuzzer, with leaks looked for.
ASAN_OPTIONS=detect_leaks=0 "$build/fuzz/fuzz_${target}_replay" --make-seeds "$work/seeds"

# Each input is written to a file, and the program syncs the files it writes to disk: in memory
# the fuzzer runs several times faster.
if [ -z "${TMPDIR:-}" ] && [ -d /dev/shm ] && [ -w /dev/shm ]; then export TMPDIR=/dev/shm; fi

status=0
export LSAN_OPTIONS=suppressions=$here/fuzz/known-leaks.supp
(cd "$work" && "$build/fuzz/fuzz_$target" -max_total_time=$((minutes * 60)) -rss_limit_mb=2048 -timeout=10 \
  -artifact_prefix="$work/artifacts/" -print_final_stats=1 "$@" "$work/corpus" "$work/seeds") || status=$?

crashers=$here/fuzz/crashers/$target
found=0
for artifact in "$work"/artifacts/crash-* "$work"/artifacts/leak-*; do
  [ -e "$artifact" ] || continue
  mkdir -p "$crashers"
  cp "$artifact" "$crashers/"
  echo "saved $crashers/$(basename "$artifact")" >&2
  found=1
done
for artifact in "$work"/artifacts/timeout-* "$work"/artifacts/oom-* "$work"/artifacts/slow-unit-*; do
  [ -e "$artifact" ] && echo "left in $work/artifacts: $(basename "$artifact") (slow or large, not a crash)" >&2
done
[ $found = 0 ] || echo "replay one: $build/fuzz/fuzz_${target}_replay FILE" >&2
exit "$status"
