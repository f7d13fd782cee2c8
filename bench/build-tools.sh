# Sourced by bench/compare.sh and bench/gui-drop.sh: builds what they time, outside the tree.
# Sets repo, kit (the shared benchmark kit: ../shared/bench beside the repository, or
# PIXQUILT_BENCH_KIT), build (PIXQUILT_BENCH_BUILD, default ~/.cache/pixquilt-bench/build) and
# kit_bin; builds Pixquilt in Release into build, and the kit's floor and libvips programs into
# kit_bin (build/bench-bin/real) when they are missing or older than their source.
# shellcheck shell=bash disable=SC2034 # the variables set here are for the scripts that source this

repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
kit=${PIXQUILT_BENCH_KIT:-$repo/../shared/bench}
build=${PIXQUILT_BENCH_BUILD:-$HOME/.cache/pixquilt-bench/build}
[ -x "$kit/compare.sh" ] || { echo "$(basename "$0"): no benchmark kit at $kit" >&2; exit 2; }

cmake -S "$repo" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DPIXQUILT_TESTS=OFF >/dev/null
cmake --build "$build" --target pixquilt -j"${JOBS:-2}" >/dev/null

kit_bin=$build/bench-bin/real
if [ ! -x "$kit_bin/jfloor" ] || [ ! -x "$kit_bin/vquilt" ] || [ "$kit/floor/jfloor.c" -nt "$kit_bin/jfloor" ] ||
  [ "$kit/peers/vquilt.c" -nt "$kit_bin/vquilt" ]; then
  "$kit/build.sh" "$kit_bin"
fi
